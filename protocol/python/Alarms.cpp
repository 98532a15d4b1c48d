/*
 * Reads the mixer's alarm record over the session's link and turns it into a count and a text for
 * scripts. Read stores the record in alarms_. GetNum counts the flags set in that kept record
 * without asking the machine. GetString reads again through the virtual Read, which may be a
 * script's own, and then joins the description of each set flag in table order. kAlarmLines pairs
 * each flag with its Italian line, so one loop serves both the count and the text.
 */
#include "Alarms.h"

#include "MachineText.h"
#include "PythonText.h"

#include <string>

namespace kovrin_python {
namespace {

struct AlarmLine {
    // A pointer to a bool member, read as alarms_.*field so that one table serves every flag.
    bool Mixer_Alarms::*field;
    const char* text;
};

// The machine's own descriptions, in the order of the alarm word's bits.
const AlarmLine kAlarmLines[] = {
    {&Mixer_Alarms::EmergencyPressed, "Pulsante d’emergenza premuto.\n"},
    {&Mixer_Alarms::DoorOpen, "Impossibità di eseguire il ciclo a causa della porta aperta.\n"},
    {&Mixer_Alarms::MaxCoverPlatesSensor, "Sensore di massima apertura piatti coperto.\n"},
    {&Mixer_Alarms::NullAgiTime, "Tempo d’agitazione nullo.\n"},
    {&Mixer_Alarms::ChargedPlane, "Piano di carico sfilato.\n"},
    {&Mixer_Alarms::SQSensorBlocked, "Il sensore SQ non si è liberato.\n"},
    {&Mixer_Alarms::SQSensorNotFound, "Il sensore SQ non è stato trovato.\n"},
    {&Mixer_Alarms::SQSensorLost, "Perdita del sensore SQ durante l’agitazione.\n"},
    {&Mixer_Alarms::MixerNotInitCond, "Macchina non in condizioni iniziali.\n"},
    {&Mixer_Alarms::MechaincTimeElapsed, "Tempo d’aggancio della meccanica terminato.\n"},
    {&Mixer_Alarms::InverterError,
     "Ingresso del teleruttore o dell’inverter non è congruente con l’uscita di abilitazione d’agitazione.\n"},
    {&Mixer_Alarms::NailEngineBlocked, "Motore di riposizionamento chiodo bloccato.\n"},
    {&Mixer_Alarms::FixingGenericError, "Allarme generico sul motore di serraggio.\n"},
    {&Mixer_Alarms::EngineShortCircuit, "Motore in corto-circuito o in forte sovraccarico.\n"},
    {&Mixer_Alarms::EngineOverload, "Motore in sovraccarico.\n"},
    {&Mixer_Alarms::BrideHError, "Allarme di tensione di alimentazione del ponte ad H fuori range.\n"},
    {&Mixer_Alarms::SpeedError, "Allarme di velocità. Velocità non raggiungibile.\n"},
    {&Mixer_Alarms::BridgeHIntegrity, "Allarme di integrità del ponte ad H.\n"},
    {&Mixer_Alarms::PlatesClosingError, "Serraggio bloccato prima del raggiungimento del barattolo.\n"},
    {&Mixer_Alarms::CanNotFound, "Barattolo non trovato o deformato.\n"},
    {&Mixer_Alarms::RotationWarning, "Allarme di rotazione meccanica.\n"},
};

// GetString compares CharacterCount of the joined text with this and gives (False, "") above it.
constexpr std::size_t kMaxTextLength = 1024;

}  // namespace

bool Alarms::Read()
{
    const auto session = Session();
    // Without a session, alarms_ keeps its last record.
    if (!session)
        return false;
    return Record(session->Link().ReadStatusError(&alarms_));
}

int Alarms::GetNum() const
{
    // When the summary flag is clear this gives 0 even if single flags are set.
    if (!alarms_.HasErrorWarning)
        return 0;
    int count = 0;
    for (const auto& line : kAlarmLines)
        count += alarms_.*line.field ? 1 : 0;
    return count;
}

boost::python::tuple Alarms::GetString()
{
    // A failed read gives an empty text even if an earlier record is kept.
    if (!Read())
        return boost::python::make_tuple(false, ToPython(""));
    std::string text;
    for (const auto& line : kAlarmLines)
        if (alarms_.*line.field)
            text += line.text;
    if (CharacterCount(text) > kMaxTextLength)
        return boost::python::make_tuple(false, ToPython(""));
    return boost::python::make_tuple(true, ToPython(text));
}

}  // namespace kovrin_python
