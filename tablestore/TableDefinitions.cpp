/*
 * Holds the fixed column lists and key expressions of the mixer, sequence and program tables. Each
 * table's key extends its parent's key by one more column.
 */
#include "TableDefinitions.h"

namespace {

const WDBASE_FIELD kMixerFields[] = {
    {"MIX_ID", 'C', 5, 0},  {"UNIT", 'C', 5, 0},  {"DESCR", 'C', 50, 0},
    {"PORT", 'N', 2, 0},    {"BAUD", 'N', 6, 0},  {"PARITY", 'C', 1, 0},
    {"STOPB", 'N', 1, 0},   {"DATAB", 'N', 1, 0}, {"FLOWCTR", 'L', 1, 0},
    {nullptr, 0, 0, 0},
};

const WDBASE_FIELD kSequenceFields[] = {
    {"MIX_ID", 'C', 5, 0},   {"SEQ_ID", 'C', 5, 0},   {"VALID", 'L', 1, 0},    {"MSG1", 'C', 24, 0},
    {"MSG2", 'C', 24, 0},    {"SPEED", 'N', 8, 3},    {"ACC_TIME", 'N', 8, 3}, {"ACC_TYPE", 'N', 1, 0},
    {"AGI_TIME", 'N', 8, 3}, {"AGI_TYPE", 'N', 1, 0}, {"AGI_PROP", 'L', 1, 0}, {"CLF", 'N', 5, 0},
    {"CLF_TYPE", 'L', 1, 0}, {"MULTISEQ", 'L', 1, 0}, {nullptr, 0, 0, 0},
};

const WDBASE_FIELD kProgramFields[] = {
    {"MIX_ID", 'C', 5, 0},   {"SEQ_ID", 'C', 5, 0},   {"PROG_ID", 'C', 5, 0},  {"VALID", 'L', 1, 0},
    {"VEL", 'N', 8, 3},      {"VEL_TYPE", 'L', 1, 0}, {"VEL_PROP", 'L', 1, 0}, {"AGI_TIME", 'N', 8, 3},
    {"AGI_TYPE", 'L', 1, 0}, {"DIR", 'L', 1, 0},      {"CHANGE", 'L', 1, 0},   {"JUMPER", 'L', 1, 0},
    {nullptr, 0, 0, 0},
};

// TableDefinition indexes this array directly by the WMSPEC value, so the entry order must follow
// that enum.
const DB_DEF kDefinitions[] = {
    {"mixer", "mixer_key", "MIX_ID", kMixerFields},
    {"sequence", "sequence_key", "MIX_ID+SEQ_ID", kSequenceFields},
    {"program", "program_key", "MIX_ID+SEQ_ID+PROG_ID", kProgramFields},
};

} // namespace

const DB_DEF& TableDefinition(WMSPEC table)
{
    return kDefinitions[table];
}
