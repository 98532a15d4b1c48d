#ifndef MACHINETEXTCONTAINER_H
#define MACHINETEXTCONTAINER_H

#include "machinetext.h"

#include <QString>

#include <memory>
#include <vector>

class Archive;

// The set of display messages the messages window works on: received from a
// machine, or read from and written to a machine language file.
//
// File layout (8-bit text, CR LF line ends):
//     CR LF
//     VarenMIX machine language file (version 01) CR LF
//     CR LF
//     0001-[first text] CR LF
//     ...
class MachineTextContainer
{
public:
    static constexpr int FileVersion = 1;

    MachineTextContainer() = default;
    MachineTextContainer(const MachineTextContainer&) = delete;
    MachineTextContainer& operator=(const MachineTextContainer&) = delete;

    void Add(const MachineText& text);
    void Clear();
    int Count() const { return static_cast<int>(Messages.size()); }
    const MachineText* At(int index) const;
    // Compares the 16 bits the machine knows.
    bool Contains(quint32 number) const;
    // The longest text met by Load since construction (Clear keeps it).
    int Longest() const { return LongestText; }

    const QString& FilePath() const { return Path; }
    void SetFilePath(const QString& path) { Path = path; }

    // Both return false with a text ready to show, and where the file itself
    // failed, the system's reason in errorReason (when given). Save replaces
    // the file only once it is complete. Load keeps the current messages
    // until the file's header has been recognised; after an error the
    // messages read before it stay.
    bool Load(QString& errorText, QString* errorReason = nullptr);
    bool Save(QString& errorText, QString* errorReason = nullptr) const;
    // The same on an archive the caller opened (in memory, for instance).
    bool LoadFrom(Archive& file, QString& errorText, QString* errorReason = nullptr);
    bool SaveTo(Archive& file, QString& errorText, QString* errorReason = nullptr) const;

    static QString HeaderLine();

private:
    enum class HeaderCheck { Valid, WrongVersion, NotHeader };
    static HeaderCheck CheckHeader(const QString& line);
    static QString LineError(quint64 lineNumber, const char* reason);

    std::vector<std::unique_ptr<MachineText>> Messages;
    int LongestText = 0;
    QString Path;
};

#endif // MACHINETEXTCONTAINER_H
