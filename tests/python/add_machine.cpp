// Test helper: puts one machine record into the machine table of a data
// directory, as the program's "save machine data" does, so that the Python
// tests can open a module link with MixerInit.
//
//   kovrin_add_machine DIR ID PORT BAUD PARITY DATABITS STOPBITS [DESCRIPTION]
//
// PARITY is the letter the program stores ('N', 'O', 'E', 'S', 'M').

#include "CWMDB.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 8) {
        std::fprintf(stderr, "usage: %s DIR ID PORT BAUD PARITY DATABITS STOPBITS [DESCRIPTION]\n", argv[0]);
        return 2;
    }
    CWMDB database;
    if (!database.SetDataDir(argv[1])) {
        std::fprintf(stderr, "data directory %s refused\n", argv[1]);
        return 1;
    }
    CMixerTable machine(&database);
    machine.SetID(std::atoi(argv[2]));
    machine.SetUnit(1);
    machine.SetDescr(argc > 8 ? argv[8] : "Test machine");
    machine.SetPort(std::atoi(argv[3]));
    machine.SetBaud(std::atoi(argv[4]));
    machine.SetParity(argv[5][0]);
    machine.SetDataB(std::atoi(argv[6]));
    machine.SetStopB(std::atoi(argv[7]));
    machine.SetFlowCtr(false);
    if (!machine.AppendMixerData()) {
        std::fprintf(stderr, "machine record not written\n");
        return 1;
    }
    return 0;
}
