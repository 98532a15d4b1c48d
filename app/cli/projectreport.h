#pragma once

#include "texttable.h"

#include <memory>

class JsonStream;
class Project;

// What "project info" and "project check" show of a project: the machines
// with their lists, and for every cycle the verdict of the model's own
// validation, as text for a person or as JSON for a program. JSON carries
// the stored values (speed values, ticks, type codes) so that two projects
// can be compared value by value. Every cycle is validated once, when the
// report is made; the report itself is written while the project is walked,
// so that it costs little memory beside the project whatever its size.
//
// The project is not const: the machine lists are shown through the
// machine's own list view, whose kind is switched for each list and put back.
class ProjectReport
{
public:
    struct Tally {
        int cycles = 0;
        int cyclesWithError = 0;
        int warnings = 0;
    };

    explicit ProjectReport(Project& project);
    ~ProjectReport();

    const Tally& Counts() const;
    void WriteInfoJson(JsonStream& json) const;
    void WriteCheckJson(JsonStream& json) const;
    void WriteInfoText(const LineSink& write) const;
    void WriteCheckText(const LineSink& write) const;

    class Verdicts;

private:
    Project& project;
    std::unique_ptr<Verdicts> verdicts;
};
