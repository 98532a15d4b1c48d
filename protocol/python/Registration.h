#pragma once
// One registration function per group of names the module Kovrin offers;
// the module's init function calls them in this order.

namespace kovrin_python {

void RegisterEnums();
void RegisterRecords();
void RegisterMixerCommand();
void RegisterModuleFunctions();
void RegisterLastError();
void RegisterGeneralMessages();
void RegisterAlarms();
void RegisterStatus();
void RegisterSettings();
void RegisterProgram();
void RegisterSequence();

}  // namespace kovrin_python
