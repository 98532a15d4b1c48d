#pragma once

#include <QJsonObject>
#include <QStringList>

#include <memory>

class Project;

// What "project info" and "project check" show of a project: the machines
// with their lists, and for every cycle the verdict of the model's own
// validation, as text for a person or as JSON for a program. JSON carries
// the stored values (speed values, ticks, type codes) so that two projects
// can be compared value by value. Every cycle is validated once, when the
// report is made.
class ProjectReport
{
public:
    struct Tally {
        int cycles = 0;
        int cyclesWithError = 0;
        int warnings = 0;
    };

    explicit ProjectReport(const Project& project);
    ~ProjectReport();

    const Tally& Counts() const;
    QJsonObject InfoJson() const;
    QJsonObject CheckJson() const;
    QStringList InfoText() const;
    QStringList CheckText() const;

    class Verdicts;

private:
    const Project& project;
    std::unique_ptr<Verdicts> verdicts;
};
