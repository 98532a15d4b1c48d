/*
 * Keeps the machine's display texts in order and reads and writes them as a line file through an
 * Archive. Loading skips blank lines, requires the header before any text, then parses each line
 * into a MachineText and stops at the first bad line with a numbered error. Saving writes the
 * header line, then one formatted line per text in list order.
 */
#include "machinetextcontainer.h"

#include "archive.h"
#include "modeltr.h"

#include <QLatin1String>

#include <algorithm>

namespace {

const QLatin1String HeaderStart("VarenMIX machine language file (version ");
const int HeaderLength = 43; // HeaderStart, two digits, ")"

const char* const InvalidHeader = QT_TRANSLATE_NOOP("StringTable", "Invalid file header!");
const char* const InvalidVersion = QT_TRANSLATE_NOOP("StringTable", "Invalid file version!");
const char* const InvalidLine = QT_TRANSLATE_NOOP("StringTable", "Invalid line format!");
const char* const DuplicateId = QT_TRANSLATE_NOOP("StringTable", "ID already existing!");

// A failure of the file itself: the archive's text, and the system's reason
// for whoever asked for it.
bool FileFailure(const Archive& file, QString& errorText, QString* errorReason)
{
    errorText = file.ErrorMessage();
    // The reason is optional; the text is always set.
    if (errorReason)
        *errorReason = file.ErrorReason();
    return false;
}

} // namespace

void MachineTextContainer::Add(const MachineText& text)
{
    Messages.push_back(std::make_unique<MachineText>(text));
}

void MachineTextContainer::Clear()
{
    Messages.clear();
}

const MachineText* MachineTextContainer::At(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return Messages[static_cast<size_t>(index)].get();
}

bool MachineTextContainer::Contains(quint32 number) const
{
    return std::any_of(Messages.begin(), Messages.end(),
                       [number](const auto& message) { return message->SameNumber(number); });
}

QString MachineTextContainer::HeaderLine()
{
    // The leading CR LF gives the layout's blank first line; the reader skips blank lines, so it
    // does not depend on it.
    return QString::asprintf("\r\nVarenMIX machine language file (version %02d)\r\n", FileVersion);
}

MachineTextContainer::HeaderCheck MachineTextContainer::CheckHeader(const QString& line)
{
    // A line that differs in length, start or closing parenthesis is NotHeader; a recognised
    // header whose two digits are not a number or not the current version is WrongVersion.
    if (line.size() != HeaderLength || !line.startsWith(HeaderStart) || line.back() != QLatin1Char(')'))
        return HeaderCheck::NotHeader;
    bool isNumber = false;
    const int version = line.mid(HeaderStart.size(), 2).toInt(&isNumber);
    return isNumber && version == FileVersion ? HeaderCheck::Valid : HeaderCheck::WrongVersion;
}

QString MachineTextContainer::LineError(quint64 lineNumber, const char* reason)
{
    return ModelTr("Error in line") + QLatin1Char(' ') + QString::number(lineNumber) + QLatin1String(": ")
        + ModelTr(reason);
}

bool MachineTextContainer::Save(QString& errorText, QString* errorReason) const
{
    Archive file(Path, Archive::Write);
    return SaveTo(file, errorText, errorReason);
}

bool MachineTextContainer::SaveTo(Archive& file, QString& errorText, QString* errorReason) const
{
    file.WriteLine(HeaderLine());
    for (const auto& message : Messages) {
        // After the first failed write the remaining lines are skipped, and the outcome is left to
        // Commit.
        if (!file.WriteLine(message->FormatLine()))
            break;
    }
    if (!file.Commit())
        return FileFailure(file, errorText, errorReason);
    return true;
}

bool MachineTextContainer::Load(QString& errorText, QString* errorReason)
{
    Archive file(Path, Archive::Read);
    return LoadFrom(file, errorText, errorReason);
}

bool MachineTextContainer::LoadFrom(Archive& file, QString& errorText, QString* errorReason)
{
    if (!file.Ok())
        return FileFailure(file, errorText, errorReason);
    quint64 lineNumber = 0;
    bool headerSeen = false;
    QString line;
    while (!file.AtEnd()) {
        if (!file.ReadLine(line))
            return FileFailure(file, errorText, errorReason);
        ++lineNumber;
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        if (!headerSeen) {
            const HeaderCheck header = CheckHeader(line);
            if (header != HeaderCheck::Valid) {
                errorText = LineError(lineNumber, header == HeaderCheck::WrongVersion ? InvalidVersion : InvalidHeader);
                return false;
            }
            headerSeen = true;
            // Only here are the old texts dropped, so a file of another kind leaves the list as it
            // was.
            Clear();
            continue;
        }
        auto message = std::make_unique<MachineText>();
        if (!message->ParseLine(line)) {
            errorText = LineError(lineNumber, InvalidLine);
            return false;
        }
        // Numbers equal in their low 16 bits are duplicates, for example 1 and 65537.
        if (Contains(message->GetNumber())) {
            errorText = LineError(lineNumber, DuplicateId);
            return false;
        }
        // Raised only by accepted lines, and never lowered by Clear.
        LongestText = std::max(LongestText, static_cast<int>(message->GetText().size()));
        Messages.push_back(std::move(message));
    }
    return true;
}
