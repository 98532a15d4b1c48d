/*
 * Turns a protocol result code into a fixed English text by scanning a table of code and text
 * pairs in order, with a generic text for any code the table does not list.
 */
#include "CMixerCommand.h"

namespace {

// One row of the table: a result code and the string literal shown for it.
struct ErrorText {
    int code;
    const char* text;
};

// The library's own texts, as scripts show them (the program has its own).
constexpr ErrorText kErrorTexts[] = {
    {PROT_OK, "No error."},
    {PROT_CHECKSUM_ERROR, "Checksum error."},
    {PROT_UNKNOWN_COMMAND_ERROR, "Unkown command error."},
    {PROT_LENGTH_ERROR, "Frame lenght error."},
    {PROT_FORMAT_ERROR, "Frame formatting error."},
    {PROT_VALUE_ERROR, "Unexpected value for this field."},
    {PROT_ANSWER_LENGTH_ERROR, "Answer lenght error."},
    {PROT_VALUE_NUMBER_ERROR, "Unproper error number."},
    {PROT_NUM_UNIT_ERROR, "Value out of range."},
    {PROT_NUM_LANGUAGE_ERROR, "Non-exixtent language."},
    {PROT_NUM_SEQUENCE_ERROR, "Non-exixtent sequence."},
    {PROT_NUM_PROGRAM_ERROR, "Non-exixtent program."},
    {PROT_NUM_ROW_ERROR, "Non-exixtent row."},
    {PROT_VAL_FORCE_ERROR, "Clamping force out of range."},
    {PROT_COMMAND_ERROR, "Invalid command."},
    {PROT_PARAMETER_ERROR, "Unexpected parameter."},
    {PROT_NO_REPONSE, "No response by the mixer."},
    {PROT_INTERRUPTED, "Interrupted."},
    {FW_FILE_INVALID, "Invalid firmware file."},
    {FW_FILE_ERROR, "Reading from firmware file failed."},
};

} // namespace

// The returned pointer always points at a string literal, never null, so callers need not free or
// copy it; if a code appeared twice, the first row would win.
const char* ProtocolErrorText(int code)
{
    for (const ErrorText& entry : kErrorTexts) {
        if (entry.code == code)
            return entry.text;
    }
    // Reached for any code not in the table, negative or unknown ones included.
    return "Unkown error code.";
}
