/*
 * Derives what the interface and the machine need from a set of cycle limits: the display factor
 * and unit texts from the stored speed unit, the checksum the machine keeps over the values, and
 * the first broken rule of the parameter dialog. Every switch here treats a stored unit value
 * outside the three known ones as a percentage. Equality compares float bit patterns, the same
 * words DataChecksum() feeds.
 */
#include "cycleparameters.h"

#include "checksum.h"
#include "modellog.h"
#include "modelmath.h"

#include <QCoreApplication>

using ModelMath::FloatBits;

float CycleParameters::SpeedFactor() const
{
    // The stored value is cast without a check; a value such as 7 matches no case and falls
    // through to the percentage factor.
    switch (static_cast<SpeedUnit>(m_speedUnit)) {
    case SpeedUnit::RevolutionsPerMinute:
        return m_rpmFactor;
    case SpeedUnit::Hertz:
        return m_hertzFactor;
    case SpeedUnit::Percentage:
        break;
    }
    return 2.55f;
}

float CycleParameters::DisplayFactor() const
{
    const float factor = SpeedFactor();
    // Only an exact 0 is replaced, so a tiny nonzero factor still divides as it is.
    if (factor != 0.0f)
        return factor;
    MODEL_LOG("speed unit factor is 0: speeds shown unscaled (factor 1)");
    return 1.0f;
}

QString CycleParameters::SpeedUnitSuffix() const
{
    switch (static_cast<SpeedUnit>(m_speedUnit)) {
    case SpeedUnit::RevolutionsPerMinute:
        return QCoreApplication::translate("StringTable", " (RPM)");
    case SpeedUnit::Hertz:
        return QCoreApplication::translate("StringTable", " (Hz)");
    case SpeedUnit::Percentage:
        break;
    }
    return QCoreApplication::translate("StringTable", " (%)");
}

QString CycleParameters::SpeedUnitName(quint32 unit)
{
    switch (static_cast<SpeedUnit>(unit)) {
    case SpeedUnit::RevolutionsPerMinute:
        return QCoreApplication::translate("StringTable", "Revolutions/minute");
    case SpeedUnit::Hertz:
        return QCoreApplication::translate("StringTable", "Hertz");
    case SpeedUnit::Percentage:
        break;
    }
    return QCoreApplication::translate("StringTable", "Percentage");
}

QString CycleParameters::FormatSpeed(double speedValue) const
{
    // Speed divided by factor: with a Hertz factor of 5, a value of 252 shows as 50.40; in
    // percentage, 255 / 2.55 shows as 100.00.
    return ModelMath::Decimals(static_cast<float>(speedValue) / DisplayFactor(), 2);
}

quint32 CycleParameters::DataChecksum() const
{
    // The word order is fixed by the machine. The speed unit is not included, so changing only the
    // unit leaves the checksum the same.
    return Checksum::OfWords({FloatBits(m_rpmFactor), FloatBits(m_hertzFactor), FloatBits(m_minSpeed), FloatBits(m_nominalSpeed),
                              FloatBits(m_maxSpeed), FloatBits(m_maxTimeAtMaxSpeed), FloatBits(m_maxTimeAboveNominal),
                              m_phasesAtLimitSpeed});
}

CycleParameterError CycleParameters::Validate() const
{
    // The checks stop at the first failure, so values breaking two rules report only the earlier
    // one. Equal speeds pass, since every test is strictly less-than.
    if (m_nominalSpeed < m_minSpeed)
        return {CycleParameterField::MinSpeed,
                QCoreApplication::translate("StringTable", "Enter a value lower than the nominal speed!")};
    if (m_maxSpeed < m_nominalSpeed)
        return {CycleParameterField::NominalSpeed,
                QCoreApplication::translate("StringTable", "Enter a value lower than the max speed!")};
    if (m_maxTimeAboveNominal < m_maxTimeAtMaxSpeed)
        return {CycleParameterField::MaxTimeAtMaxSpeed,
                QCoreApplication::translate("StringTable",
                                            "Enter a value lower than the max time at speed > nominal!")};
    // The field is unsigned, so only 0 fails. The message quotes the full quint32 range, 1 to
    // 4294967295.
    if (m_phasesAtLimitSpeed < 1)
        return {CycleParameterField::PhasesAtLimitSpeed,
                QCoreApplication::translate("StringTable", "Invalid value. Enter a value within the range ")
                    + QString::asprintf("(%lu~%lu)", 1ul, 4294967295ul)};
    return {};
}

bool CycleParameters::operator==(const CycleParameters& other) const
{
    // Bit patterns, so that a stored value always equals itself (NaN included)
    // and the comparison agrees with DataChecksum().
    return m_phasesAtLimitSpeed == other.m_phasesAtLimitSpeed && m_speedUnit == other.m_speedUnit
        && FloatBits(m_rpmFactor) == FloatBits(other.m_rpmFactor) && FloatBits(m_hertzFactor) == FloatBits(other.m_hertzFactor)
        && FloatBits(m_minSpeed) == FloatBits(other.m_minSpeed) && FloatBits(m_maxSpeed) == FloatBits(other.m_maxSpeed)
        && FloatBits(m_nominalSpeed) == FloatBits(other.m_nominalSpeed)
        && FloatBits(m_maxTimeAtMaxSpeed) == FloatBits(other.m_maxTimeAtMaxSpeed)
        && FloatBits(m_maxTimeAboveNominal) == FloatBits(other.m_maxTimeAboveNominal);
}
