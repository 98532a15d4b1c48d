// The protocol's enumerations. Their values are also placed in the module
// itself (Kovrin.PROT_OK), as scripts compare results with them.

#include "CMixerCommand.h"
#include "LinkedObject.h"
#include "Registration.h"

#include <boost/python/enum.hpp>
#include <boost/python/scope.hpp>

namespace kovrin_python {

namespace bp = boost::python;

// Each enum_ gives Python a type with the C++ name and converters, so link results of these types
// reach scripts as named values. Python names equal the C++ enumerator names as spelled, so
// scripts match on them exactly. Renaming one breaks every script that uses the old name.
void RegisterEnums()
{
    // PROTOCOL_ERRORS also holds the FW_FILE_ and COMM_PORT_ERROR names without the PROT_ prefix.
    // Being one type, any result compares directly with each of them. An enumerator added in C++
    // but not listed here has no name scripts can compare with.
    bp::enum_<PROTOCOL_ERRORS>("PROTOCOL_ERRORS")
        .value("PROT_OK", PROT_OK)
        .value("PROT_CHECKSUM_ERROR", PROT_CHECKSUM_ERROR)
        .value("PROT_UNKNOWN_COMMAND_ERROR", PROT_UNKNOWN_COMMAND_ERROR)
        .value("PROT_LENGTH_ERROR", PROT_LENGTH_ERROR)
        .value("PROT_FORMAT_ERROR", PROT_FORMAT_ERROR)
        .value("PROT_VALUE_ERROR", PROT_VALUE_ERROR)
        .value("PROT_ANSWER_LENGTH_ERROR", PROT_ANSWER_LENGTH_ERROR)
        .value("PROT_VALUE_NUMBER_ERROR", PROT_VALUE_NUMBER_ERROR)
        .value("PROT_NUM_UNIT_ERROR", PROT_NUM_UNIT_ERROR)
        .value("PROT_NUM_LANGUAGE_ERROR", PROT_NUM_LANGUAGE_ERROR)
        .value("PROT_NUM_SEQUENCE_ERROR", PROT_NUM_SEQUENCE_ERROR)
        .value("PROT_NUM_PROGRAM_ERROR", PROT_NUM_PROGRAM_ERROR)
        .value("PROT_NUM_ROW_ERROR", PROT_NUM_ROW_ERROR)
        .value("PROT_VAL_FORCE_ERROR", PROT_VAL_FORCE_ERROR)
        .value("PROT_NUM_CHAR_ROW_ERROR", PROT_NUM_CHAR_ROW_ERROR)
        .value("PROT_NO_CONDITION_BOOT", PROT_NO_CONDITION_BOOT)
        .value("PROT_SEQ_NO_VALID", PROT_SEQ_NO_VALID)
        .value("PROT_WRITE_DATA_NO_ENABLED", PROT_WRITE_DATA_NO_ENABLED)
        .value("PROT_WRITE_DATA_PROTECTED", PROT_WRITE_DATA_PROTECTED)
        .value("PROT_NUM_KEY_ERROR", PROT_NUM_KEY_ERROR)
        .value("PROT_CMD_KEY_ERROR", PROT_CMD_KEY_ERROR)
        .value("PROT_COMMAND_ERROR", PROT_COMMAND_ERROR)
        .value("PROT_PARAMETER_ERROR", PROT_PARAMETER_ERROR)
        .value("PROT_NO_REPONSE", PROT_NO_REPONSE)
        .value("PROT_NULL_POINTER", PROT_NULL_POINTER)
        .value("PROT_CMD_UNSUPPORTED", PROT_CMD_UNSUPPORTED)
        .value("PROT_INTERRUPTED", PROT_INTERRUPTED)
        .value("FW_FILE_INVALID", FW_FILE_INVALID)
        .value("FW_FILE_ERROR", FW_FILE_ERROR)
        .value("COMM_PORT_ERROR", COMM_PORT_ERROR)
        .export_values();

    // The refusal of an object without a usable link is the module's own.
    bp::scope().attr("NO_MODULE_LINK") = NO_MODULE_LINK;

    // The command codes scripts pass or compare. export_values copies each name into the scope
    // current when this runs, next to the MIXER_COMMAND type, so no name here may repeat one from
    // the other enums in that scope.
    bp::enum_<MIXER_COMMAND>("MIXER_COMMAND")
        .value("READ_VERSION", READ_VERSION)
        .value("READ_OPTIONMACHINE", READ_OPTIONMACHINE)
        .value("READ_GENERAL_MESSAGE", READ_GENERAL_MESSAGE)
        .value("READ_NUMBERCYCLE", READ_NUMBERCYCLE)
        .value("READ_SEQUENCE", READ_SEQUENCE)
        .value("READ_MESSAGE", READ_MESSAGE)
        .value("READ_PROGRAM", READ_PROGRAM)
        .value("READ_STATUS_PHISICS_MACHINE", READ_STATUS_PHISICS_MACHINE)
        .value("READ_ENCODER_PARAMETERS", READ_ENCODER_PARAMETERS)
        .value("READ_ENCODER", READ_ENCODER)
        .value("READ_STATUSMACHINE", READ_STATUSMACHINE)
        .value("READ_STATUSERROR", READ_STATUSERROR)
        .value("READ_LINE", READ_LINE)
        .value("READ_CURRENT_SEQUENCE", READ_CURRENT_SEQUENCE)
        .value("READ_VELOCITY", READ_VELOCITY)
        .value("SET_GENERAL_MESSAGE", SET_GENERAL_MESSAGE)
        .value("SET_OPTIONMACHINE", SET_OPTIONMACHINE)
        .value("SET_NUMBERCYCLE", SET_NUMBERCYCLE)
        .value("SET_SEQUENCE", SET_SEQUENCE)
        .value("SET_MESSAGE", SET_MESSAGE)
        .value("SET_PROGRAM", SET_PROGRAM)
        .value("SET_ENCODER_PARAMETERS", SET_ENCODER_PARAMETERS)
        .value("START_CYCLE", START_CYCLE)
        .value("CONTROL_STOP", CONTROL_STOP)
        .value("ALT_IMMEDIATE", ALT_IMMEDIATE)
        .value("SET_SEQUENCE_OPTIONS", SET_SEQUENCE_OPTIONS)
        .value("SET_PROGRAM_OPTIONS", SET_PROGRAM_OPTIONS)
        .value("SET_LINE", SET_LINE)
        .value("START_DOWNLOAD_FW", START_DOWNLOAD_FW)
        .value("DOWNLOAD_FW", DOWNLOAD_FW)
        .value("READ_CHECKSUM", READ_CHECKSUM)
        .value("READ_FLOAT", READ_FLOAT)
        .value("READ_MANUAL_PARAM", READ_MANUAL_PARAM)
        .value("READ_KEY", READ_KEY)
        .value("READ_TRANSLATED_MESS", READ_TRANSLATED_MESS)
        .value("READ_TRANSLATED_STRUCT", READ_TRANSLATED_STRUCT)
        .value("SET_CHECKSUM", SET_CHECKSUM)
        .value("SET_FLOAT", SET_FLOAT)
        .value("SET_MANUAL_PARAM", SET_MANUAL_PARAM)
        .value("SET_KEY", SET_KEY)
        .value("SET_TRANSLATED_MESS", SET_TRANSLATED_MESS)
        .value("READ_TYPE_MACHINES", READ_TYPE_MACHINES)
        .value("READ_THRESHOLD", READ_THRESHOLD)
        .value("SET_THRESHOLD", SET_THRESHOLD)
        .value("READ_PROT_VER", READ_PROT_VER)
        .value("COMMAND_ENABLED", COMMAND_ENABLED)
        .value("RESET", RESET)
        .export_values();

    // The display languages, named as the C++ enumerators are. A language the C++ enum gains must
    // be added here as well before scripts can name it.
    bp::enum_<DISPLAY_LANGAUGE>("DISPLAY_LANGAUGE")
        .value("ENGLISH", ENGLISH)
        .value("ITALIAN", ITALIAN)
        .value("FRENCH", FRENCH)
        .value("GERMAN", GERMAN)
        .value("SPANISH", SPANISH)
        .value("DUTCH", DUTCH)
        .value("DANISH", DANISH)
        .value("SWEDISH", SWEDISH)
        .value("CZECH", CZECH)
        .value("SLOVAKIAN", SLOVAKIAN)
        .value("NORWEGIAN", NORWEGIAN)
        .value("JAPANESE", JAPANESE)
        .export_values();

    // The mixer models, with UNKNOWN_MIXER kept as a named value so scripts can test for it like
    // any model.
    bp::enum_<MIXER_TYPE>("MIXER_TYPE")
        .value("UNKNOWN_MIXER", UNKNOWN_MIXER)
        .value("ORBA", ORBA)
        .value("PELLIX", PELLIX)
        .value("DUNA", DUNA)
        .export_values();

    // The firmware download speeds, including UNKNOWN_SPPED spelled as in C++. Scripts compare a
    // speed with these names rather than with raw baud numbers.
    bp::enum_<FM_DOWN_SPEED>("FM_DOWN_SPEED")
        .value("UNKNOWN_SPPED", UNKNOWN_SPPED)
        .value("BAUDRATE_19200", BAUDRATE_19200)
        .value("BAUDRATE_38400", BAUDRATE_38400)
        .value("BAUDRATE_115200", BAUDRATE_115200)
        .export_values();
}

}  // namespace kovrin_python
