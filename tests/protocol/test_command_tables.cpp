// The library's command table against the simulator's, written apart from
// it: a wrong answer length would otherwise go unnoticed, since a read that
// asks for one character too many waits out its time-out and still finds
// every field where it looks for it.

#include "CMixerCommand.h"
#include "protocol/CommandTable.h"
#include "tools/mixersim/CommandTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(CommandTables, EveryRowAgreesWithTheSimulatedMachine)
{
    int machineRows = 0;
    mixersim::commandTable(&machineRows);
    EXPECT_EQ(machineRows, MIXER_COMMAND_COUNT) << "both tables know the same commands";

    std::set<std::string> mnemonics;
    for (int index = 0; index < MIXER_COMMAND_COUNT; ++index) {
        const kovrin::CommandEntry& row = kovrin::CommandAt(index);
        SCOPED_TRACE(std::to_string(index) + " " + row.mnemonic);
        EXPECT_TRUE(mnemonics.insert(row.mnemonic).second) << "listed twice";
        const mixersim::CommandInfo* machine = mixersim::findCommand(row.mnemonic);
        ASSERT_NE(machine, nullptr) << "unknown to the machine";
        EXPECT_EQ(row.answerLength, machine->answerLength);
        EXPECT_EQ(row.echoLength, machine->echoLength);
        EXPECT_EQ(row.methodName, machine->name);
    }
}
