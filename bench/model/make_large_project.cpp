// Writes a large project file for the memory and speed measurements of the
// model and of varenmix-cli (bench/cli).
//
// Usage: model_make_large_project [--unique] FILE [machines] [cycles per machine]
//                                      [phases per cycle] [description padding]
// Defaults: 20 machines of 254 cycles of 16 phases (81,280 phases), phase
// names repeating from cycle to cycle; --unique names every one apart.

#include "largeproject.h"
#include "project.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    LargeProjectShape shape;
    int first = 1;
    if (argc > 1 && std::strcmp(argv[1], "--unique") == 0) {
        shape.uniqueTexts = true;
        ++first;
    }
    if (argc - first < 1 || argc - first > 5) {
        std::fprintf(stderr, "Usage: %s [--unique] FILE [machines] [cycles per machine] [phases per cycle] "
                             "[description padding]\n", argv[0]);
        return 2;
    }
    QCoreApplication application(argc, argv);
    int* const fields[] = {&shape.machines, &shape.cyclesPerMachine, &shape.phasesPerCycle,
                           &shape.descriptionPadding};
    for (int i = first + 1; i < argc; ++i)
        *fields[i - first - 1] = std::atoi(argv[i]);
    Project project;
    BuildLargeProject(project.Machines(), shape);
    QString error;
    if (!project.SaveAs(QString::fromLocal8Bit(argv[first]), error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    std::printf("%lld phases in %lld cycles\n", static_cast<long long>(shape.PhaseCount()),
                static_cast<long long>(shape.CycleCount()));
    return 0;
}
