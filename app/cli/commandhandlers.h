/*
 * Declares the handlers that Commands() in cli.cpp ties to command words. RunCommand calls one of
 * them after ParseCommandLine has checked the argument count and the options against that
 * command's table entry. Each handler gets the parsed invocation and the shared context, and ends
 * with an exit code or a CliFailure.
 */
#pragma once

class CliContext;
struct Invocation;

// The commands of the tool; each returns the process exit code or throws a
// CliFailure.
int RunPorts(const Invocation& invocation, CliContext& context);
int RunPortsBind(const Invocation& invocation, CliContext& context);
int RunPortsUnbind(const Invocation& invocation, CliContext& context);
int RunProjectInfo(const Invocation& invocation, CliContext& context);
int RunProjectCheck(const Invocation& invocation, CliContext& context);
int RunProjectDiff(const Invocation& invocation, CliContext& context);
int RunCompare(const Invocation& invocation, CliContext& context);
int RunSend(const Invocation& invocation, CliContext& context);
int RunReceive(const Invocation& invocation, CliContext& context);
int RunTemporaryCycle(const Invocation& invocation, CliContext& context);
int RunStatus(const Invocation& invocation, CliContext& context);
int RunAlarms(const Invocation& invocation, CliContext& context);
int RunStart(const Invocation& invocation, CliContext& context);
int RunStop(const Invocation& invocation, CliContext& context);
int RunReset(const Invocation& invocation, CliContext& context);
int RunMessagesSend(const Invocation& invocation, CliContext& context);
int RunMessagesReceive(const Invocation& invocation, CliContext& context);
int RunFirmware(const Invocation& invocation, CliContext& context);
