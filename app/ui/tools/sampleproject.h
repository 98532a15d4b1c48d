#pragma once

#include <QString>
#include <QtGlobal>

class Project;

// The demonstration project: one mixer on a chosen COM port with a few
// typical cycles, the machine cycles that hold them, a group and a key, all
// within the machine's speed and time limits. It is built through the model,
// so it always matches the project format of this program.
namespace SampleProject {

// Fills project (which must be empty) with the sample. Returns an empty
// string, or the reason the sample broke a rule of the model.
QString Build(Project& project, quint8 portNumber);

} // namespace SampleProject
