#include "machinecomparison.h"

#include "machine.h"
#include "modelmath.h"
#include "modeltr.h"
#include "prgmachinekey.h"
#include "program.h"
#include "sequence.h"
#include "sequencegroup.h"

#include <QStringList>

#include <algorithm>
#include <map>
#include <set>

namespace {

// A field as a window shows it: its label and its value as text.
struct Field
{
    QString label;
    QString value;
};

// An element of a machine with its fields. Elements are matched across the
// two machines by key; the key orders them as the windows list them.
struct Element
{
    QString name;
    std::vector<Field> fields;
};
using ElementKey = std::pair<int, quint32>; // the kind of element, its number
using Elements = std::map<ElementKey, Element>;

enum Kind : int { Settings, Configuration, CycleKind, PhaseKind, MachineCycleKind, GroupKind, KeyKind };

QString Number(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

QString YesNo(bool on)
{
    return on ? ModelTr("Yes") : ModelTr("No");
}

QString Seconds(float ticks)
{
    return Number(ticks / ModelMath::TicksPerSecond, 2);
}

QString IdList(std::vector<quint32> ids)
{
    std::sort(ids.begin(), ids.end());
    QStringList texts;
    for (quint32 id : ids)
        texts << QString::number(id);
    return texts.join(QStringLiteral(", "));
}

class ElementWriter
{
public:
    explicit ElementWriter(Element& element)
        : element(element)
    {
    }
    ElementWriter& operator()(const char* label, const QString& value)
    {
        element.fields.push_back({ModelTr(label), value});
        return *this;
    }
    ElementWriter& operator()(const QString& label, const QString& value)
    {
        element.fields.push_back({label, value});
        return *this;
    }

private:
    Element& element;
};

// Lists what a machine keeps of one machine: the elements in the windows'
// words, for the basis chosen.
class MachineListing
{
public:
    MachineListing(const Machine& machine, const ComparisonOptions& options)
        : machine(machine)
        , options(options)
    {
    }

    Elements List()
    {
        ListSettings();
        ListConfiguration();
        if (options.basis == ComparisonBasis::ById)
            ListById();
        else
            ListAsHeld();
        return std::move(elements);
    }

private:
    ElementWriter Add(Kind kind, quint32 number, const QString& name)
    {
        Element& element = elements[{kind, number}];
        element.name = name;
        return ElementWriter(element);
    }

    QString Speed(float stored) const { return Number(stored / machine.CycleParams().DisplayFactor(), 2); }

    void ListSettings()
    {
        const CycleParameters& p = machine.CycleParams();
        Add(Settings, 0, ModelTr("Cycle parameters"))
            ("Revolutions/minute factor", Number(p.RpmFactor(), 6))
            ("Hertz factor", Number(p.HertzFactor(), 6))
            ("Minimum speed", Speed(p.MinSpeed()))
            ("Nominal speed", Speed(p.NominalSpeed()))
            ("Maximum speed", Speed(p.MaxSpeed()))
            ("Max time at max speed (sec)", Seconds(p.MaxTimeAtMaxSpeed()))
            ("Max time at speed > nominal (sec)", Seconds(p.MaxTimeAboveNominal()))
            ("No. of phases at limit speed", QString::number(p.PhasesAtLimitSpeed()));
    }

    // A machine keeps the points of a line as whole numbers, cut off.
    QString Point(float value) const
    {
        return options.basis == ComparisonBasis::AsHeld ? QString::number(qint64(value)) : QString::number(value);
    }

    void ListLine(ElementWriter& out, const QString& line, const LineValues& v, const char* x, const char* y)
    {
        const QString prefix = line + QLatin1Char(' ');
        out(prefix + ModelTr("P1") + QLatin1Char(' ') + ModelTr(x), Point(v[0]));
        out(prefix + ModelTr("P1") + QLatin1Char(' ') + ModelTr(y), Point(v[1]));
        out(prefix + ModelTr("P2") + QLatin1Char(' ') + ModelTr(x), Point(v[2]));
        out(prefix + ModelTr("P2") + QLatin1Char(' ') + ModelTr(y), Point(v[3]));
    }

    void ListConfiguration()
    {
        static const char* const optionLabels[MachineOptionCount] = {
            QT_TRANSLATE_NOOP("StringTable", "Plates opening with open door"),
            QT_TRANSLATE_NOOP("StringTable", "Clamping plates full opening"),
            QT_TRANSLATE_NOOP("StringTable", "Enable PWM for door interlock"),
            QT_TRANSLATE_NOOP("StringTable", "Disable manual mode"),
            QT_TRANSLATE_NOOP("StringTable", "Minimal keyboard"),
            QT_TRANSLATE_NOOP("StringTable", "Trimmer reading"),
        };
        const Machine& m = machine;
        ElementWriter out = Add(Configuration, 0, ModelTr("Machine operating data"));
        ListLine(out, ModelTr("Line 0"), m.Line0(), "X (mm)", "Y (kg)");
        ListLine(out, ModelTr("Line 1"), m.Line1(), "X (mm)", "Y (kg)");
        if (options.withCalibration)
            ListLine(out, ModelTr("Line 4"), m.Line4(), "X (kg)", "Y (calib.)");
        out("Enable automatic mixing speed", YesNo(m.AutoSpeedEnabled()));
        // Without automatic speed the machine keeps its "no line" values,
        // whatever the project holds for the line.
        const SpeedLineWords speedLine = m.SpeedLineValues();
        const QString line = ModelTr("Speed line") + QLatin1Char(' ');
        const char* const points[] = {"P1 X", "P1 Y", "P2 X", "P2 Y"};
        for (std::size_t i = 0; i < speedLine.size(); ++i)
            out(line + ModelTr(points[i]), QString::number(speedLine[i]));
        out("Manual max speed", QString::number(m.ManualMaxSpeedByte()));
        out("Manual min speed", QString::number(m.ManualMinSpeedByte()));
        if (options.withCalibration) {
            out("Divider", QString::number(m.EncoderParameter1()))
                ("Maximum height (mm)", QString::number(m.EncoderParameter2()))
                ("Can missing signal pulses", QString::number(m.EncoderParameter3()))
                ("Divider without encoder", QString::number(m.EncoderParameter4()));
        }
        for (int i = 0; i < MachineOptionCount; ++i)
            out(optionLabels[i], YesNo(m.OptionFlag(static_cast<MachineOption>(i))));
        if (options.basis == ComparisonBasis::ById)
            out("Automatic roller shutter", YesNo(m.RollerShutterEnabled()));
        out("Automatic pull-out clamping plate", YesNo(m.PullOutPlateEnabled()))
            ("Opening steps:", QString::number(m.PullOutPlateSteps()));
    }

    static QString CycleName(const Sequence& cycle)
    {
        return cycle.Description().isEmpty() ? cycle.Title() : cycle.Title() + QStringLiteral(" - ") + cycle.Description();
    }

    void ListCycle(quint32 number, const QString& name, const Sequence& cycle, bool asHeld)
    {
        static const char* const cycleTypes[] = {QT_TRANSLATE_NOOP("StringTable", "Effective mixing time"),
                                                 QT_TRANSLATE_NOOP("StringTable", "Real mixing time")};
        static const char* const accelerationTypes[] = {QT_TRANSLATE_NOOP("StringTable", "Curr. cycle"),
                                                        QT_TRANSLATE_NOOP("StringTable", "Prev. Cycle")};
        static const char* const valueOrTrimmer[] = {QT_TRANSLATE_NOOP("StringTable", "Value"),
                                                     QT_TRANSLATE_NOOP("StringTable", "Trimmer")};
        static const char* const valueOrAutomatic[] = {QT_TRANSLATE_NOOP("StringTable", "Value"),
                                                       QT_TRANSLATE_NOOP("StringTable", "Automatic")};
        static const char* const modes[] = {QT_TRANSLATE_NOOP("StringTable", "Single"),
                                            QT_TRANSLATE_NOOP("StringTable", "Multiple")};
        const auto choice = [](const char* const* texts, auto value) {
            const auto index = static_cast<quint32>(value);
            return index < 2 ? ModelTr(texts[index]) : QString::number(index);
        };
        // A machine keeps each message as 16 characters, aligned.
        const QString message1 = asHeld ? cycle.MessageForMachine(1).trimmed() : cycle.Message1();
        const QString message2 = asHeld ? cycle.MessageForMachine(2).trimmed() : cycle.Message2();
        Add(CycleKind, number, name)
            ("Enable cycle", YesNo(cycle.Enabled()))
            (ModelTr("Speed") + machine.CycleParams().SpeedUnitSuffix(), Speed(cycle.Speed()))
            ("Acceleration time (sec)", Number(cycle.AccelerationTimeSeconds(), 2))
            ("Total time (sec)", Number(cycle.TotalTimeSeconds(), 2))
            ("Clamping force (kg)", QString::number(cycle.ClampingForce()))
            ("Type of cycle", choice(cycleTypes, cycle.CycleType()))
            ("Type of acceleration time", choice(accelerationTypes, cycle.AccelerationType()))
            ("Type of total time", choice(valueOrTrimmer, cycle.TotalTimeType()))
            ("Type of clamping force", choice(valueOrAutomatic, cycle.ClampingForceType()))
            ("Operating mode", choice(modes, cycle.OperatingMode()))
            ("Message 1", message1)
            ("Message 2", message2);
        for (const auto& phase : cycle.Phases())
            ListPhase(number, name, *phase);
    }

    void ListPhase(quint32 cycleNumber, const QString& cycleName, const Program& phase)
    {
        static const char* const speedTypes[] = {QT_TRANSLATE_NOOP("StringTable", "Value"),
                                                 QT_TRANSLATE_NOOP("StringTable", "Automatic"),
                                                 QT_TRANSLATE_NOOP("StringTable", "Percent of cycle")};
        static const char* const durationTypes[] = {QT_TRANSLATE_NOOP("StringTable", "Seconds"),
                                                    QT_TRANSLATE_NOOP("StringTable", "Percent")};
        const auto speedType = static_cast<quint32>(phase.SpeedType());
        const auto durationType = static_cast<quint32>(phase.DurationType());
        // Phases sort under their cycle: the cycle's number in the high bits.
        Add(PhaseKind, cycleNumber << 8 | phase.Id(),
            cycleName + QStringLiteral(", ") + ModelTr("phase") + QLatin1Char(' ') + QString::number(phase.Id()))
            ("Type of speed", speedType < 3 ? ModelTr(speedTypes[speedType]) : QString::number(speedType))
            ("Speed", Number(phase.Speed() / phase.SpeedDisplayFactor(), 2))
            ("Type of duration", durationType < 2 ? ModelTr(durationTypes[durationType]) : QString::number(durationType))
            ("Duration", Number(phase.Duration() / phase.DurationDisplayFactor(), 2))
            ("Skip phase", YesNo(phase.SkipPhase()))
            ("Change cycle", YesNo(phase.ChangeCycle()));
    }

    void ListById()
    {
        for (const auto& cycle : machine.Cycles())
            ListCycle(cycle->Id(), CycleName(*cycle), *cycle, false);
        for (const auto& machineCycle : machine.MachineCycles())
            Add(MachineCycleKind, machineCycle->Id(), ModelTr("Machine cycle") + QLatin1Char(' ') + QString::number(machineCycle->Id()))
                ("Cycle", QString::number(machineCycle->CycleId()));
        for (const auto& group : machine.CycleGroups())
            Add(GroupKind, group->Id(), ModelTr("Cycle group") + QLatin1Char(' ') + QString::number(group->Id()))
                ("Machine cycles", IdList(group->MachineCycleIds()));
        for (const auto& key : machine.MachineKeys())
            Add(KeyKind, key->Id(), ModelTr("Machine key") + QLatin1Char(' ') + QString::number(key->Id()))
                ("Function", QString::number(key->FunctionCode()))
                ("Group of cycles", QString::number(key->CycleGroupId()));
    }

    // The machine knows its cycles by slot: the machine cycle carrying a
    // cycle names it, the project's cycle ids and descriptions stay behind.
    void ListAsHeld()
    {
        for (const auto& machineCycle : machine.MachineCycles()) {
            const Sequence* cycle = machine.FindCycle(machineCycle->CycleId());
            if (!cycle)
                continue;
            const quint32 slot = machineCycle->Id();
            QString name = ModelTr("Machine cycle") + QLatin1Char(' ') + QString::number(slot);
            if (!cycle->Description().isEmpty())
                name += QStringLiteral(" (") + CycleName(*cycle) + QLatin1Char(')');
            ListCycle(slot, name, *cycle, true);
        }
        for (const auto& key : machine.MachineKeys()) {
            const SequenceGroup* group = machine.FindCycleGroup(key->CycleGroupId());
            Add(KeyKind, key->Id(), ModelTr("Machine key") + QLatin1Char(' ') + QString::number(key->Id()))
                ("Function", QString::number(key->FunctionCode()))
                ("Machine cycles", group ? IdList(group->MachineCycleIds()) : QString());
        }
    }

    const Machine& machine;
    const ComparisonOptions& options;
    Elements elements;
};

} // namespace

QString MachineDifference::Text() const
{
    return QStringLiteral("%1: %2 %3 \u2260 %4").arg(element, field, ours, theirs);
}

bool MachineDifference::operator==(const MachineDifference& other) const
{
    return element == other.element && field == other.field && ours == other.ours && theirs == other.theirs;
}

std::vector<MachineDifference> CompareMachines(const Machine& ours, const Machine& theirs,
                                               const ComparisonOptions& options)
{
    const Elements left = MachineListing(ours, options).List();
    const Elements right = MachineListing(theirs, options).List();
    const QString present = ModelTr("Present");
    std::vector<MachineDifference> differences;
    // A cycle one side lacks is named once: its phases go with it. Cycles
    // come before all phases in the elements' order.
    std::set<quint32> cyclesOnOneSide;
    const auto onOneSide = [&](const ElementKey& key, const Element& element, bool ours) {
        if (key.first == CycleKind)
            cyclesOnOneSide.insert(key.second);
        else if (key.first == PhaseKind && cyclesOnOneSide.count(key.second >> 8))
            return;
        differences.push_back({element.name, present, YesNo(ours), YesNo(!ours)});
    };
    auto l = left.begin();
    auto r = right.begin();
    while (l != left.end() || r != right.end()) {
        if (r == right.end() || (l != left.end() && l->first < r->first)) {
            onOneSide(l->first, l->second, true);
            ++l;
        } else if (l == left.end() || r->first < l->first) {
            onOneSide(r->first, r->second, false);
            ++r;
        } else {
            const std::vector<Field>& a = l->second.fields;
            const std::vector<Field>& b = r->second.fields;
            for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
                if (a[i].value != b[i].value)
                    differences.push_back({l->second.name, a[i].label, a[i].value, b[i].value});
            }
            ++l;
            ++r;
        }
    }
    return differences;
}
