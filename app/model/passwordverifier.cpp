/*
 * Builds and checks password verifiers with PBKDF2 over HMAC-SHA-256. Create draws a salt,
 * DeriveKey stretches the UTF-8 password with it, and scheme, count, salt and key are joined by
 * "$"; Matches splits a verifier the same way, rederives the key from the typed password with the
 * stored salt and count, and compares both keys.
 */
#include "passwordverifier.h"

#include <QCryptographicHash>
#include <QList>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>

namespace {

const QLatin1String Scheme("pbkdf2-sha256");
const int BlockSize = 64; // SHA-256 input block
// Verifiers from settings are outside input: bound the work they can ask for.
const int MaxIterations = 10000000;

// HMAC-SHA-256 with the key pads computed once; PBKDF2 calls it thousands of
// times with the same key.
class HmacSha256
{
public:
    explicit HmacSha256(const QByteArray& key)
    {
        // A key longer than a 64-byte block is hashed first; the key or its hash is then padded
        // with zeros to 64 bytes.
        QByteArray block = key.size() > BlockSize ? QCryptographicHash::hash(key, QCryptographicHash::Sha256) : key;
        block.resize(BlockSize, '\0');
        InnerPad = block;
        OuterPad = block;
        for (int i = 0; i < BlockSize; ++i) {
            InnerPad[i] = static_cast<char>(InnerPad[i] ^ 0x36);
            OuterPad[i] = static_cast<char>(OuterPad[i] ^ 0x5c);
        }
    }

    QByteArray Sign(const QByteArray& message)
    {
        // The hash objects are reused across calls, so each signature starts from a reset state.
        Inner.reset();
        Inner.addData(InnerPad);
        Inner.addData(message);
        Outer.reset();
        Outer.addData(OuterPad);
        Outer.addData(Inner.resultView());
        return Outer.result();
    }

private:
    QByteArray InnerPad;
    QByteArray OuterPad;
    QCryptographicHash Inner{QCryptographicHash::Sha256};
    QCryptographicHash Outer{QCryptographicHash::Sha256};
};

} // namespace

QByteArray PasswordVerifier::DeriveKey(const QByteArray& password, const QByteArray& salt, int iterations,
                                       int length)
{
    HmacSha256 hmac(password);
    QByteArray key;
    // Each pass adds one 32-byte block: the 32-byte key needs one, while a length of 40 would take
    // two and drop the last 24 bytes.
    for (quint32 blockIndex = 1; key.size() < length; ++blockIndex) {
        QByteArray message = salt;
        // The block index is appended as four bytes, most significant first, so block 1 adds 00 00
        // 00 01.
        message.append(static_cast<char>(blockIndex >> 24));
        message.append(static_cast<char>(blockIndex >> 16));
        message.append(static_cast<char>(blockIndex >> 8));
        message.append(static_cast<char>(blockIndex));
        QByteArray u = hmac.Sign(message);
        QByteArray block = u;
        // The block is the XOR of all signatures, each signing the one before; with one iteration
        // it is the first signature alone.
        for (int i = 1; i < iterations; ++i) {
            u = hmac.Sign(u);
            for (int j = 0; j < block.size(); ++j)
                block[j] = static_cast<char>(block[j] ^ u[j]);
        }
        key.append(block);
    }
    key.truncate(length);
    return key;
}

bool PasswordVerifier::EqualInConstantTime(const QByteArray& left, const QByteArray& right)
{
    // Only a length difference ends the comparison early; contents are always compared in full,
    // every difference folded into one byte.
    if (left.size() != right.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < left.size(); ++i)
        difference |= static_cast<unsigned char>(left[i] ^ right[i]);
    return difference == 0;
}

QString PasswordVerifier::CreateWithSalt(const QString& password, const QByteArray& salt, int iterations)
{
    const QByteArray key = DeriveKey(password.toUtf8(), salt, iterations, KeyLength);
    return QStringList{Scheme, QString::number(iterations), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(key.toBase64())}
        .join(QLatin1Char('$'));
}

QString PasswordVerifier::Create(const QString& password, int iterations)
{
    // 16 bytes from the system generator, so two verifiers of one password differ.
    QByteArray salt(SaltLength, Qt::Uninitialized);
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    return CreateWithSalt(password, salt, iterations);
}

bool PasswordVerifier::Parse(const QString& verifier, Parts& parts)
{
    const QStringList fields = verifier.split(QLatin1Char('$'));
    if (fields.size() != 4 || fields[0] != Scheme)
        return false;
    bool isNumber = false;
    parts.iterations = fields[1].toInt(&isNumber);
    // The count must lie from 1 to 10,000,000, bounding the work a stored verifier can demand.
    if (!isNumber || parts.iterations < 1 || parts.iterations > MaxIterations)
        return false;
    const auto decode = [](const QString& text, QByteArray& bytes) {
        auto result = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        bytes = *result;
        return static_cast<bool>(result);
    };
    // An empty salt or a key of any length but 32 bytes makes the verifier malformed.
    return decode(fields[2], parts.salt) && !parts.salt.isEmpty() && decode(fields[3], parts.key)
        && parts.key.size() == KeyLength;
}

bool PasswordVerifier::IsWellFormed(const QString& verifier)
{
    Parts parts;
    return Parse(verifier, parts);
}

bool PasswordVerifier::Matches(const QString& verifier, const QString& password)
{
    Parts parts;
    if (!Parse(verifier, parts))
        return false;
    return EqualInConstantTime(DeriveKey(password.toUtf8(), parts.salt, parts.iterations, KeyLength), parts.key);
}
