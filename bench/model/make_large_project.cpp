// Writes a large project file for the memory and speed measurements of the
// model and of varenmix-cli (bench/cli).
//
// Usage: model_make_large_project FILE [machines] [cycles per machine]
//                                      [phases per cycle] [description padding]
// Defaults: 20 machines of 254 cycles of 16 phases (81,280 phases).

#include "largeproject.h"
#include "project.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 6) {
        std::fprintf(stderr, "Usage: %s FILE [machines] [cycles per machine] [phases per cycle] "
                             "[description padding]\n", argv[0]);
        return 2;
    }
    QCoreApplication application(argc, argv);
    LargeProjectShape shape;
    int* const fields[] = {&shape.machines, &shape.cyclesPerMachine, &shape.phasesPerCycle,
                           &shape.descriptionPadding};
    for (int i = 2; i < argc; ++i)
        *fields[i - 2] = std::atoi(argv[i]);
    Project project;
    BuildLargeProject(project.Machines(), shape);
    QString error;
    if (!project.SaveAs(QString::fromLocal8Bit(argv[1]), error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    std::printf("%lld phases in %lld cycles\n", static_cast<long long>(shape.PhaseCount()),
                static_cast<long long>(shape.CycleCount()));
    return 0;
}
