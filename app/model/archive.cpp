/*
 * Reads and writes the project file as a stream of typed little-endian fields, or as CR LF text
 * lines. Each constructor picks a backend from the direction: reads use an ArchiveInput over a
 * file or buffer, appends and in-memory writes use a QIODevice, and a fresh file write uses a
 * FileAccess::Replacement. Every typed call ends in WriteBytes or ReadBytes, where CanWrite or
 * CanRead stops all work once ErrorValue is set. A writing archive must finish with Commit(),
 * which flushes or moves the data into place and releases the backend.
 */
#include "archive.h"

#include "archiveinput.h"
#include "fileaccess.h"
#include "modeltr.h"
#include "recenttexts.h"

#include <QBuffer>
#include <QFile>
#include <QtEndian>

#include <array>
#include <cstring>
#include <new>

namespace {

// Texts by error code; index = code.
const std::array<const char*, 10> ErrorTexts = {
    "",
    QT_TRANSLATE_NOOP("StringTable", "Internal error!"),
    QT_TRANSLATE_NOOP("StringTable", "Internal error!"),
    QT_TRANSLATE_NOOP("StringTable", "Error in opening file!"),
    QT_TRANSLATE_NOOP("StringTable", "Internal error!"),
    QT_TRANSLATE_NOOP("StringTable", "Error in writing file!"),
    QT_TRANSLATE_NOOP("StringTable", "Error in reading file!"),
    QT_TRANSLATE_NOOP("StringTable", "Invalid file type!"),
    QT_TRANSLATE_NOOP("StringTable", "The file structure is compromised!"),
    QT_TRANSLATE_NOOP("StringTable", "Invalid file version!"),
};

// Shown by ConvertedMessage() only after SetConverted() has marked the archive; nothing in Archive
// sets the flag itself.
const char* const ConvertedText =
    QT_TRANSLATE_NOOP("StringTable", "File has been converted from an older version. Save changes.");

} // namespace

Archive::Archive(const QString& fileName, Direction direction)
    : Writing(direction != Read), Mode(direction)
{
    // A failed open does not throw: it leaves ErrorValue set, and every later read, write or
    // Commit() then fails at its first check.
    OpenDevice(fileName);
}

Archive::Archive(QByteArray* buffer, Direction direction)
    : Writing(direction != Read), Mode(direction)
{
    // Without a buffer no backend exists, and FileObjectFailed blocks every later call.
    if (buffer == nullptr) {
        ErrorValue = FileObjectFailed;
        return;
    }
    if (direction == Read) {
        // Reading starts at the beginning of the buffer, and the whole buffer size counts as the
        // bytes left.
        Input = std::make_unique<ArchiveInput>(*buffer);
        return;
    }
    auto device = std::make_unique<QBuffer>(buffer);
    // Write empties the caller's buffer first; Append keeps its content. For example, a 10-byte
    // buffer opened for Append and given one WriteUInt32 ends 14 bytes long.
    const QIODevice::OpenMode openMode = direction == Write ? QIODevice::WriteOnly | QIODevice::Truncate
                                                            : QIODevice::WriteOnly | QIODevice::Append;
    if (!device->open(openMode)) {
        ErrorValue = OpenFailed;
        return;
    }
    // File is set only after a successful open, so a failed open leaves no device.
    File = std::move(device);
}

Archive::~Archive() = default;

void Archive::OpenDevice(const QString& fileName)
{
    if (Mode == Write) {
        try {
            // Write mode goes through a replacement file. A bad_alloc while creating it becomes an
            // error code instead of leaving the constructor.
            NewFile = std::make_unique<FileAccess::Replacement>(fileName);
        } catch (const std::bad_alloc&) {
            ErrorValue = FileObjectFailed;
            return;
        }
        if (!NewFile->Ok()) {
            SetError(OpenFailed, NewFile->Reason());
            // The replacement is dropped on failure, so NewFile is non-null only when it can be
            // written.
            NewFile.reset();
        }
        return;
    }
    QString reason;
    try {
        if (Mode == Read) {
            // A null file leaves Input unset; the reason filled in by the FileAccess call is
            // reported below.
            if (std::unique_ptr<QFile> file = FileAccess::OpenForReading(fileName, reason))
                Input = std::make_unique<ArchiveInput>(std::move(file));
        } else {
            File = FileAccess::OpenForAppending(fileName, reason);
        }
    } catch (const std::bad_alloc&) {
        ErrorValue = FileObjectFailed;
        return;
    }
    // One test covers both branches: a read without Input and an append without File both end as
    // OpenFailed with the system's reason.
    if (!Input && !File)
        SetError(OpenFailed, reason);
}

void Archive::SetError(int code)
{
    // The first code wins. A ShortRead after an OpenFailed, for example, is ignored, so Error()
    // names the first cause.
    if (ErrorValue == NoError)
        ErrorValue = code;
}

void Archive::SetError(int code, const QString& reason)
{
    // Reason is stored only together with the first code, so ErrorReason() never describes a later
    // failure.
    if (ErrorValue != NoError)
        return;
    ErrorValue = code;
    Reason = reason;
}

QString Archive::ErrorMessageFor(int code)
{
    // NoError, negative codes and codes past the table all give an empty text; only codes 1 to 9
    // index ErrorTexts.
    if (code <= NoError || code >= static_cast<int>(ErrorTexts.size()))
        return QString();
    return ModelTr(ErrorTexts[static_cast<size_t>(code)]);
}

QString Archive::ErrorMessage() const
{
    return ErrorMessageFor(ErrorValue);
}

QString Archive::ConvertedMessage() const
{
    return Converted ? ModelTr(ConvertedText) : QString();
}

bool Archive::CanRead()
{
    if (ErrorValue != NoError)
        return false;
    // A read on a writing archive becomes WrongDirection, which also stops every later call.
    if (Writing || !Input) {
        SetError(WrongDirection);
        return false;
    }
    return true;
}

bool Archive::CanWrite()
{
    if (ErrorValue != NoError)
        return false;
    // A writing archive that opened has one backend, File or NewFile; with neither there is
    // nothing to write to.
    if (!Writing || (!File && !NewFile)) {
        SetError(WrongDirection);
        return false;
    }
    return true;
}

bool Archive::WriteBytes(const char* data, qint64 size)
{
    if (!CanWrite())
        return false;
    if (NewFile) {
        // The replacement gives its own failure reason, and Ok() then tells whether this write
        // recorded an error.
        if (!NewFile->Write(data, size))
            SetError(ShortWrite, NewFile->Reason());
        return Ok();
    }
    // A partial write counts as a failure: if only 2 of 4 bytes are written, ShortWrite is
    // recorded with the device's error string.
    if (File->write(data, size) != size) {
        SetError(ShortWrite, File->errorString());
        return false;
    }
    return true;
}

bool Archive::ReadBytes(char* data, qint64 size)
{
    if (!CanRead())
        return false;
    // Take consumes what is left even when it fails, so AtEnd() is true after a short read.
    if (!Input->Take(data, size)) {
        SetError(ShortRead);
        return false;
    }
    return true;
}

bool Archive::WriteBool(bool value)
{
    return WriteUInt8(value ? 1 : 0);
}

bool Archive::ReadBool(bool& value)
{
    quint8 byte = 0;
    if (!ReadUInt8(byte))
        return false;
    // Any nonzero byte reads as true, so a stored 2 still loads; WriteBool itself writes only 0 or
    // 1.
    value = byte != 0;
    return true;
}

bool Archive::WriteUInt8(quint8 value)
{
    return WriteBytes(reinterpret_cast<const char*>(&value), 1);
}

bool Archive::ReadUInt8(quint8& value)
{
    return ReadBytes(reinterpret_cast<char*>(&value), 1);
}

bool Archive::WriteUInt16(quint16 value)
{
    char bytes[2];
    // Byte order is little-endian whatever the host: 0x1234 is stored as the bytes 34 12.
    qToLittleEndian(value, bytes);
    return WriteBytes(bytes, sizeof bytes);
}

bool Archive::ReadUInt16(quint16& value)
{
    char bytes[2];
    if (!ReadBytes(bytes, sizeof bytes))
        return false;
    value = qFromLittleEndian<quint16>(bytes);
    return true;
}

bool Archive::WriteUInt32(quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    return WriteBytes(bytes, sizeof bytes);
}

bool Archive::ReadUInt32(quint32& value)
{
    char bytes[4];
    if (!ReadBytes(bytes, sizeof bytes))
        return false;
    value = qFromLittleEndian<quint32>(bytes);
    return true;
}

bool Archive::WriteInt32(qint32 value)
{
    return WriteUInt32(static_cast<quint32>(value));
}

bool Archive::ReadInt32(qint32& value)
{
    quint32 raw = 0;
    if (!ReadUInt32(raw))
        return false;
    // Negative values pass through the unsigned pattern: -1 is stored as FF FF FF FF and read back
    // as -1.
    value = static_cast<qint32>(raw);
    return true;
}

bool Archive::WriteFloat(float value)
{
    static_assert(sizeof(float) == sizeof(quint32), "floats are stored as 32-bit patterns");
    quint32 pattern = 0;
    // memcpy keeps the float's exact bit pattern, so NaN payloads and -0.0 are stored unchanged,
    // which a numeric conversion would not do.
    std::memcpy(&pattern, &value, sizeof pattern);
    return WriteUInt32(pattern);
}

bool Archive::ReadFloat(float& value)
{
    quint32 pattern = 0;
    if (!ReadUInt32(pattern))
        return false;
    std::memcpy(&value, &pattern, sizeof value);
    return true;
}

bool Archive::WriteString(const QString& value)
{
    // The count is in UTF-16 code units, not characters. A character outside the Basic
    // Multilingual Plane takes 2 units, so "a" followed by one such character stores a count of 3
    // and 6 bytes.
    const auto count = static_cast<quint32>(value.size());
    if (!WriteUInt32(count))
        return false;
    // An empty string writes only its zero count, with no zero-sized WriteBytes after it.
    if (count == 0)
        return true;
    // Two bytes per unit, converted to little-endian in one pass so the units go out in a single
    // write.
    QByteArray bytes(static_cast<qsizetype>(count) * 2, Qt::Uninitialized);
    qToLittleEndian<quint16>(value.utf16(), count, bytes.data());
    return WriteBytes(bytes.constData(), bytes.size());
}

bool Archive::ReadString(QString& value)
{
    quint32 count = 0;
    if (!ReadUInt32(count))
        return false;
    // A damaged count must fail here, before anything is allocated for it:
    // nothing larger than what is left in the file can be genuine.
    const qint64 size = static_cast<qint64>(count) * 2;
    // For example, a count of 5 needs 10 bytes; with only 8 bytes left it is refused as ShortRead
    // before any unit is read.
    if (count >= StringCountLimit || size > Input->Left()) {
        SetError(ShortRead);
        return false;
    }
    // Long texts are read straight into a new QString. Only short ones use the stack array below,
    // so the array can never overflow.
    if (count > RecentTexts::LongestShared) {
        QString text(static_cast<qsizetype>(count), Qt::Uninitialized);
        if (!ReadUnits(reinterpret_cast<char16_t*>(text.data()), count))
            return false;
        value = std::move(text);
        return true;
    }
    char16_t units[RecentTexts::LongestShared];
    if (!ReadUnits(units, count))
        return false;
    // The sharing cache is created at the first short string, so an archive without strings never
    // allocates one.
    if (!Texts)
        Texts = std::make_unique<RecentTexts>();
    // The view points into the stack array, so the QString returned must not depend on that array
    // after this function returns.
    value = Texts->Text(QStringView(units, static_cast<qsizetype>(count)));
    return true;
}

bool Archive::ReadUnits(char16_t* units, quint32 count)
{
    if (!ReadBytes(reinterpret_cast<char*>(units), static_cast<qint64>(count) * 2))
        return false;
    // The units were copied in file order. Only a big-endian host swaps each one, and the test is
    // decided at compile time.
    if constexpr (Q_BYTE_ORDER == Q_BIG_ENDIAN) {
        for (quint32 i = 0; i < count; ++i)
            units[i] = qFromLittleEndian(units[i]);
    }
    return true;
}

bool Archive::WriteLine(const QString& text)
{
    // 8-bit files: each character becomes its Latin-1 code, the same
    // conversion ReadLine undoes.
    QByteArray bytes = text.toLatin1();
    // Every line ends in CR LF, whatever the platform.
    bytes.append("\r\n", 2);
    return WriteBytes(bytes.constData(), bytes.size());
}

bool Archive::ReadLine(QString& line)
{
    if (!CanRead())
        return false;
    // 999 bytes of room: a 1000-byte fgets buffer less its terminator. A longer line comes back in
    // pieces over several calls.
    char buffer[LineBufferSize - 1];
    const qint64 length = Input->TakeLine(buffer, sizeof buffer);
    // 0 means nothing was left and -1 means the file could not be read; both are ShortRead, so a
    // line loop should test AtEnd() first.
    if (length <= 0) {
        SetError(ShortRead);
        return false;
    }
    // Each byte becomes the character with the same code, which undoes WriteLine; the CR LF stays
    // in the text.
    line = QString::fromLatin1(buffer, static_cast<qsizetype>(length));
    return true;
}

bool Archive::AtEnd() const
{
    // A writing archive has no Input, so it always counts as at its end.
    return !Input || Input->AtEnd();
}

qint64 Archive::BytesLeft() const
{
    return Input ? Input->Left() : 0;
}

bool Archive::Commit()
{
    if (ErrorValue != NoError)
        return false;
    if (!Writing || (!File && !NewFile)) {
        SetError(WrongDirection);
        return false;
    }
    // The replacement finishes a fresh file with its own Commit. It is released either way, so a
    // second Commit() finds no backend and records WrongDirection.
    if (NewFile) {
        if (!NewFile->Commit())
            SetError(ShortWrite, NewFile->Reason());
        NewFile.reset();
        return Ok();
    }
    // Only a real file is flushed and closed. An in-memory QBuffer already holds every byte and is
    // simply released.
    if (auto* file = qobject_cast<QFile*>(File.get())) {
        const bool written = file->flush();
        file->close();
        // The flush result and the file's error state are both checked, because closing can report
        // an error the flush did not.
        if (!written || file->error() != QFileDevice::NoError)
            SetError(ShortWrite, file->errorString());
    }
    File.reset();
    return Ok();
}
