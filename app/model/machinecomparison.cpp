/*
 * Compares two machines field by field, as the text the windows show. MachineListing turns one
 * machine into a map of elements, keyed by kind and number, each holding labelled values. Which
 * elements and fields it adds depends on ComparisonOptions: the basis and whether calibration data
 * counts. CompareMachines lists both machines with the same options, then walks the two maps
 * together in key order. An element only one side has gives one "Present" difference, and an
 * element both sides have gives one difference per field position whose values differ, so both
 * listings must add the same fields in the same order.
 */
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

// The order of the kinds is the order of the elements in the map, and so of the result: settings,
// configuration, cycles, phases, machine cycles, groups, keys. Phases sorting after every cycle is
// what lets CompareMachines skip the phases of a cycle that only one side has.
enum Kind : int { Settings, Configuration, CycleKind, PhaseKind, MachineCycleKind, GroupKind, KeyKind };

// Fixed-point text, for example Number(2.5, 2) gives "2.50". Values are compared as this text, so
// gaps smaller than the last decimal shown do not count as differences.
QString Number(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

QString YesNo(bool on)
{
    return on ? ModelTr(QT_TRANSLATE_NOOP("StringTable", "Yes")) : ModelTr(QT_TRANSLATE_NOOP("StringTable", "No"));
}

// Divides the stored ticks by ModelMath::TicksPerSecond and keeps two decimals, so tick counts
// that round to the same hundredth of a second compare equal.
QString Seconds(float ticks)
{
    return Number(ticks / ModelMath::TicksPerSecond, 2);
}

// Takes the ids by value and sorts them, so the order a group keeps them in does not matter: {3,
// 1, 2} and {1, 2, 3} both give "1, 2, 3". An empty list gives an empty string.
QString IdList(std::vector<quint32> ids)
{
    std::sort(ids.begin(), ids.end());
    QStringList texts;
    for (quint32 id : ids)
        texts << QString::number(id);
    return texts.join(QStringLiteral(", "));
}

// Appends fields to one element in call order. Each call returns the writer, so calls chain as
// writer(label, value)(label, value). The element is a reference into the listing's std::map,
// whose nodes stay in place when later keys are inserted.
class ElementWriter
{
public:
    explicit ElementWriter(Element& element)
        : element(element)
    {
    }
    // A label given as program text is translated through ModelTr here, while a QString label is
    // taken as already built and translated.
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
    // The names and labels are program texts: tr() and QT_TR_NOOP() place
    // them in the one context "StringTable", where lupdate finds them.
    Q_DECLARE_TR_FUNCTIONS(StringTable)

public:
    // Keeps only references to the machine and the options, so both must outlive the listing. List
    // moves the collected map out.
    MachineListing(const Machine& machine, const ComparisonOptions& options)
        : machine(machine)
        , options(options)
    {
    }

    // Settings and configuration are listed whatever the basis; the cycles and the other elements
    // follow in the form the basis chooses.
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
    // Uses operator[], so an existing key is reused: its name is overwritten and new fields are
    // appended after the ones it already has.
    ElementWriter Add(Kind kind, quint32 number, const QString& name)
    {
        Element& element = elements[{kind, number}];
        element.name = name;
        return ElementWriter(element);
    }

    // Divides by this machine's own display factor, so each side of a comparison converts its
    // speeds with its own cycle parameters.
    QString Speed(float stored) const { return Number(stored / machine.CycleParams().DisplayFactor(), 2); }

    // One element under number 0, with fields in a fixed order that is the same for every machine.
    void ListSettings()
    {
        const CycleParameters& p = machine.CycleParams();
        Add(Settings, 0, tr("Cycle parameters"))
            (QT_TR_NOOP("Revolutions/minute factor"), Number(p.RpmFactor(), 6))
            (QT_TR_NOOP("Hertz factor"), Number(p.HertzFactor(), 6))
            (QT_TR_NOOP("Minimum speed"), Speed(p.MinSpeed()))
            (QT_TR_NOOP("Nominal speed"), Speed(p.NominalSpeed()))
            (QT_TR_NOOP("Maximum speed"), Speed(p.MaxSpeed()))
            (QT_TR_NOOP("Max time at max speed (sec)"), Seconds(p.MaxTimeAtMaxSpeed()))
            (QT_TR_NOOP("Max time at speed > nominal (sec)"), Seconds(p.MaxTimeAboveNominal()))
            (QT_TR_NOOP("No. of phases at limit speed"), QString::number(p.PhasesAtLimitSpeed()));
    }

    // A machine keeps the points of a line as whole numbers, cut off.
    QString Point(float value) const
    {
        // AsHeld truncates toward zero through qint64, for example 12.7 gives "12" and -3.9 gives
        // "-3", which is what a machine keeps. ById keeps the float's default text, so 12.7 and 12
        // differ there.
        return options.basis == ComparisonBasis::AsHeld ? QString::number(qint64(value)) : QString::number(value);
    }

    void ListLine(ElementWriter& out, const QString& line, const LineValues& v, const char* x, const char* y)
    {
        const QString prefix = line + QLatin1Char(' ');
        out(prefix + tr("P1") + QLatin1Char(' ') + ModelTr(x), Point(v[0]));
        out(prefix + tr("P1") + QLatin1Char(' ') + ModelTr(y), Point(v[1]));
        out(prefix + tr("P2") + QLatin1Char(' ') + ModelTr(x), Point(v[2]));
        out(prefix + tr("P2") + QLatin1Char(' ') + ModelTr(y), Point(v[3]));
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
        ElementWriter out = Add(Configuration, 0, tr("Machine operating data"));
        ListLine(out, tr("Line 0"), m.Line0(), QT_TR_NOOP("X (mm)"), QT_TR_NOOP("Y (kg)"));
        ListLine(out, tr("Line 1"), m.Line1(), QT_TR_NOOP("X (mm)"), QT_TR_NOOP("Y (kg)"));
        if (options.withCalibration)
            ListLine(out, tr("Line 4"), m.Line4(), QT_TR_NOOP("X (kg)"), QT_TR_NOOP("Y (calib.)"));
        out(QT_TR_NOOP("Enable automatic mixing speed"), YesNo(m.AutoSpeedEnabled()));
        // Without automatic speed the machine keeps its "no line" values,
        // whatever the project holds for the line.
        const SpeedLineWords speedLine = m.SpeedLineValues();
        const QString line = tr("Speed line") + QLatin1Char(' ');
        const char* const points[] = {QT_TR_NOOP("P1 X"), QT_TR_NOOP("P1 Y"), QT_TR_NOOP("P2 X"), QT_TR_NOOP("P2 Y")};
        // Each speed line value is labelled with the point text at its index in points.
        for (std::size_t i = 0; i < speedLine.size(); ++i)
            out(line + ModelTr(points[i]), QString::number(speedLine[i]));
        out(QT_TR_NOOP("Manual max speed"), QString::number(m.ManualMaxSpeedByte()));
        out(QT_TR_NOOP("Manual min speed"), QString::number(m.ManualMinSpeedByte()));
        if (options.withCalibration) {
            out(QT_TR_NOOP("Divider"), QString::number(m.EncoderParameter1()))
                (QT_TR_NOOP("Maximum height (mm)"), QString::number(m.EncoderParameter2()))
                (QT_TR_NOOP("Can missing signal pulses"), QString::number(m.EncoderParameter3()))
                (QT_TR_NOOP("Divider without encoder"), QString::number(m.EncoderParameter4()));
        }
        // One Yes/No field per machine option, labelled from optionLabels in MachineOption order.
        for (int i = 0; i < MachineOptionCount; ++i)
            out(optionLabels[i], YesNo(m.OptionFlag(static_cast<MachineOption>(i))));
        if (options.basis == ComparisonBasis::ById)
            out(QT_TR_NOOP("Automatic roller shutter"), YesNo(m.RollerShutterEnabled()));
        out(QT_TR_NOOP("Automatic pull-out clamping plate"), YesNo(m.PullOutPlateEnabled()))
            (QT_TR_NOOP("Opening steps:"), QString::number(m.PullOutPlateSteps()));
    }

    // The title alone when there is no description, otherwise "Title - Description".
    static QString CycleName(const Sequence& cycle)
    {
        return cycle.Description().isEmpty() ? cycle.Title() : cycle.Title() + QStringLiteral(" - ") + cycle.Description();
    }

    // asHeld selects the machine's own form of the messages. The cycle's phases then follow as
    // separate elements keyed under this number.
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
        // Index 0 or 1 gives the translated entry of that table, and any other value is shown as
        // its number, for example 5 gives "5".
        const auto choice = [](const char* const* texts, auto value) {
            const auto index = static_cast<quint32>(value);
            return index < 2 ? ModelTr(texts[index]) : QString::number(index);
        };
        // A machine keeps each message as 16 characters, aligned.
        const QString message1 = asHeld ? cycle.MessageForMachine(1).trimmed() : cycle.Message1();
        const QString message2 = asHeld ? cycle.MessageForMachine(2).trimmed() : cycle.Message2();
        Add(CycleKind, number, name)
            (QT_TR_NOOP("Enable cycle"), YesNo(cycle.Enabled()))
            (tr("Speed") + machine.CycleParams().SpeedUnitSuffix(), Speed(cycle.Speed()))
            (QT_TR_NOOP("Acceleration time (sec)"), Number(cycle.AccelerationTimeSeconds(), 2))
            (QT_TR_NOOP("Total time (sec)"), Number(cycle.TotalTimeSeconds(), 2))
            (QT_TR_NOOP("Clamping force (kg)"), QString::number(cycle.ClampingForce()))
            (QT_TR_NOOP("Type of cycle"), choice(cycleTypes, cycle.CycleType()))
            (QT_TR_NOOP("Type of acceleration time"), choice(accelerationTypes, cycle.AccelerationType()))
            (QT_TR_NOOP("Type of total time"), choice(valueOrTrimmer, cycle.TotalTimeType()))
            (QT_TR_NOOP("Type of clamping force"), choice(valueOrAutomatic, cycle.ClampingForceType()))
            (QT_TR_NOOP("Operating mode"), choice(modes, cycle.OperatingMode()))
            (QT_TR_NOOP("Message 1"), message1)
            (QT_TR_NOOP("Message 2"), message2);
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
        // Types outside the tables are shown as numbers, as choice does for cycles.
        const auto speedType = static_cast<quint32>(phase.SpeedType());
        const auto durationType = static_cast<quint32>(phase.DurationType());
        // Phases sort under their cycle: the cycle's number in the high bits.
        Add(PhaseKind, cycleNumber << 8 | phase.Id(),
            cycleName + QStringLiteral(", ") + tr("phase") + QLatin1Char(' ') + QString::number(phase.Id()))
            (QT_TR_NOOP("Type of speed"), speedType < 3 ? ModelTr(speedTypes[speedType]) : QString::number(speedType))
            (QT_TR_NOOP("Speed"), Number(phase.Speed() / phase.SpeedDisplayFactor(), 2))
            (QT_TR_NOOP("Type of duration"),
             durationType < 2 ? ModelTr(durationTypes[durationType]) : QString::number(durationType))
            (QT_TR_NOOP("Duration"), Number(phase.Duration() / phase.DurationDisplayFactor(), 2))
            (QT_TR_NOOP("Skip phase"), YesNo(phase.SkipPhase()))
            (QT_TR_NOOP("Change cycle"), YesNo(phase.ChangeCycle()));
    }

    // Every element is keyed by its project id. Groups show their machine cycle ids sorted, and
    // keys show their function code and the id of their group.
    void ListById()
    {
        for (const auto& cycle : machine.Cycles())
            ListCycle(cycle->Id(), CycleName(*cycle), *cycle, false);
        for (const auto& machineCycle : machine.MachineCycles())
            Add(MachineCycleKind, machineCycle->Id(), tr("Machine cycle") + QLatin1Char(' ') + QString::number(machineCycle->Id()))
                (QT_TR_NOOP("Cycle"), QString::number(machineCycle->CycleId()));
        for (const auto& group : machine.CycleGroups())
            Add(GroupKind, group->Id(), tr("Cycle group") + QLatin1Char(' ') + QString::number(group->Id()))
                (QT_TR_NOOP("Machine cycles"), IdList(group->MachineCycleIds()));
        for (const auto& key : machine.MachineKeys())
            Add(KeyKind, key->Id(), tr("Machine key") + QLatin1Char(' ') + QString::number(key->Id()))
                (QT_TR_NOOP("Function"), QString::number(key->FunctionCode()))
                (QT_TR_NOOP("Group of cycles"), QString::number(key->CycleGroupId()));
    }

    // The machine knows its cycles by slot: the machine cycle carrying a
    // cycle names it, the project's cycle ids and descriptions stay behind.
    void ListAsHeld()
    {
        // Cycles are keyed by the slot of the machine cycle, not by their own id. A machine cycle
        // whose cycle is not found is left out, and a cycle carried by two slots is listed under
        // each of them.
        for (const auto& machineCycle : machine.MachineCycles()) {
            const Sequence* cycle = machine.FindCycle(machineCycle->CycleId());
            if (!cycle)
                continue;
            const quint32 slot = machineCycle->Id();
            QString name = tr("Machine cycle") + QLatin1Char(' ') + QString::number(slot);
            if (!cycle->Description().isEmpty())
                name += QStringLiteral(" (") + CycleName(*cycle) + QLatin1Char(')');
            ListCycle(slot, name, *cycle, true);
        }
        // A key shows the sorted machine cycles of its group instead of the group id, so groups
        // with different ids but the same machine cycles compare equal. A group that is not found
        // gives an empty value.
        for (const auto& key : machine.MachineKeys()) {
            const SequenceGroup* group = machine.FindCycleGroup(key->CycleGroupId());
            Add(KeyKind, key->Id(), tr("Machine key") + QLatin1Char(' ') + QString::number(key->Id()))
                (QT_TR_NOOP("Function"), QString::number(key->FunctionCode()))
                (QT_TR_NOOP("Machine cycles"), group ? IdList(group->MachineCycleIds()) : QString());
        }
    }

    const Machine& machine;
    const ComparisonOptions& options;
    // Filled by Add and kept sorted by key; List moves it out.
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
    // Both listings use the same options, which keeps their fields in matching positions.
    const Elements left = MachineListing(ours, options).List();
    const Elements right = MachineListing(theirs, options).List();
    // The field name given to elements that only one side has; their values are Yes or No.
    const QString present = ModelTr(QT_TRANSLATE_NOOP("StringTable", "Present"));
    std::vector<MachineDifference> differences;
    // A cycle one side lacks is named once: its phases go with it. Cycles
    // come before all phases in the elements' order.
    std::set<quint32> cyclesOnOneSide;
    // A cycle found on one side is recorded, and a phase whose cycle (key >> 8) is recorded is
    // skipped, which works because cycles sort before phases. Phases of a cycle that both sides
    // have are still reported one by one. For ours true the values are Yes then No, for theirs No
    // then Yes.
    const auto onOneSide = [&](const ElementKey& key, const Element& element, bool ours) {
        if (key.first == CycleKind)
            cyclesOnOneSide.insert(key.second);
        else if (key.first == PhaseKind && cyclesOnOneSide.count(key.second >> 8))
            return;
        differences.push_back({element.name, present, YesNo(ours), YesNo(!ours)});
    };
    auto l = left.begin();
    auto r = right.begin();
    // A merge of two sorted maps: the smaller key belongs to one side only, and equal keys are
    // compared. For example, with left {A, C} and right {B, C}, A is reported for ours, B for
    // theirs, then C is compared field by field.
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
            // Fields are matched by position and only up to the shorter list, so extra fields on
            // one side give no difference. The label is taken from ours.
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
