#ifndef ARCHIVE_H
#define ARCHIVE_H

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <memory>

class ArchiveInput;
class QIODevice;
class RecentTexts;

namespace FileAccess {
class Replacement;
}

// Typed little-endian reader/writer of the project file, also used in its
// CR LF line mode by the machine language file.
//
// The error code is sticky: the first failure is kept and every later call
// fails at once without touching the file, so a loader or writer can run a
// whole record and test the outcome once at the end.
//
// A writing archive on a file name never writes over the target directly: it
// writes a temporary file beside it, and only Commit() moves it into place,
// once every byte is written and synced. An archive destroyed without a
// successful Commit() leaves the previous file exactly as it was.
class Archive
{
public:
    enum Direction { Read, Write, Append };

    enum ErrorCode {
        NoError = 0,
        AllocationFailed = 1,
        FileObjectFailed = 2,
        OpenFailed = 3,
        WrongDirection = 4,
        ShortWrite = 5,
        ShortRead = 6,
        StartBannerMissing = 7,
        EndBannerMissing = 8,
        UnknownVersion = 9,
    };

    // Strings whose byte size would not fit in 31 bits are refused as damage;
    // this program never writes one.
    static constexpr quint32 StringCountLimit = 1u << 30;
    // fgets-style line buffer of the text files: 999 characters and the end.
    static constexpr int LineBufferSize = 1000;

    Archive(const QString& fileName, Direction direction);
    // In-memory archive over the caller's buffer (reading parses it, writing
    // appends to it); used for transfers, tests and fuzzing.
    Archive(QByteArray* buffer, Direction direction);
    ~Archive();

    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    bool IsWriting() const { return Writing; }
    int Error() const { return ErrorValue; }
    bool Ok() const { return ErrorValue == NoError; }
    // Keeps the first error: a later cause never hides the original one.
    void SetError(int code);
    QString ErrorMessage() const;
    static QString ErrorMessageFor(int code);
    // The system's reason for a failed open, write or commit ("No space left
    // on device", ...); empty when there is none to tell.
    QString ErrorReason() const { return Reason; }

    bool IsConverted() const { return Converted != 0; }
    void SetConverted() { Converted = 1; }
    QString ConvertedMessage() const;

    bool WriteBool(bool value);
    bool ReadBool(bool& value);
    bool WriteUInt8(quint8 value);
    bool ReadUInt8(quint8& value);
    bool WriteUInt16(quint16 value);
    bool ReadUInt16(quint16& value);
    bool WriteUInt32(quint32 value);
    bool ReadUInt32(quint32& value);
    bool WriteInt32(qint32 value);
    bool ReadInt32(qint32& value);
    bool WriteFloat(float value);
    bool ReadFloat(float& value);

    // Binary string: uint32 count of UTF-16 code units, then the units. A
    // text read shares its data with an earlier one of the same content.
    bool WriteString(const QString& value);
    bool ReadString(QString& value);

    // Line mode: the text as 8-bit characters followed by CR LF.
    bool WriteLine(const QString& text);
    // One line of at most 999 characters, its line end kept (a longer line
    // continues at the next call). Reading past the end is a read error.
    bool ReadLine(QString& line);
    bool AtEnd() const;
    // Bytes a reading archive has left; 0 for a writing one.
    qint64 BytesLeft() const;

    // Ends a writing archive: writes what is pending, and for a file moves the
    // new content into place. Returns Ok(); a failure is error 5 and the old
    // file stays.
    bool Commit();

private:
    bool CanRead();
    bool CanWrite();
    bool WriteBytes(const char* data, qint64 size);
    bool ReadBytes(char* data, qint64 size);
    // UTF-16 code units, little-endian in the file.
    bool ReadUnits(char16_t* units, quint32 count);
    void OpenDevice(const QString& fileName);
    void SetError(int code, const QString& reason);

    bool Writing = false;
    int ErrorValue = NoError;
    int Converted = 0;
    Direction Mode = Read;
    QString Reason;
    // A reading archive takes its bytes from its input; appending and
    // in-memory writing go through a device, a file written anew through its
    // replacement.
    std::unique_ptr<ArchiveInput> Input;
    std::unique_ptr<RecentTexts> Texts;
    std::unique_ptr<QIODevice> File;
    std::unique_ptr<FileAccess::Replacement> NewFile;
};

#endif // ARCHIVE_H
