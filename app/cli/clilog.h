#pragma once

#include <QString>

// Where the tool puts the model's internal records (an element missing from
// a list, a speed factor of 0 taken as 1): into the program log varenmix.log
// in the per-user state folder, in the program's own record format with the
// record's text, never onto the terminal, where a script or a technician
// would read a bare source position as an error of the command. A condition
// that matters to the user is told by the command itself, in a sentence.
// Lives for one run of the tool: it installs the writer and removes it again.
class CliLog
{
public:
    CliLog();
    ~CliLog();

    CliLog(const CliLog&) = delete;
    CliLog& operator=(const CliLog&) = delete;

    // The log file; the state folder is made on the first record only.
    static QString Path();
};
