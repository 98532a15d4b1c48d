/*
 * Hands the command-line words, without the program name, to Cli::Run, whose result is the exit
 * code.
 */
#include "cli.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QStringList words = QCoreApplication::arguments();
    words.removeFirst();
    return Cli::Run(words);
}
