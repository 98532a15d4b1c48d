#pragma once

#include <QStringList>

class Machine;
class Project;

// The printed or exported project. Each block is listed by the dialog that
// edits its data, built off the screen and filled from the element as when
// the user opens it (report/reportblock.h):
//
//   VarenMIX 3.4.0 - <project title>
//   (an empty line)
//   then for each machine: its properties, its cycle parameters (only for
//   a user who may see them), its operating data, then each of its cycles,
//   machine cycles, cycle groups and machine keys.
QStringList ProjectReportLines(const Project& project, bool withCycleParameters);
QStringList MachineReportLines(const Machine& machine, bool withCycleParameters);
