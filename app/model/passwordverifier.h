#ifndef PASSWORDVERIFIER_H
#define PASSWORDVERIFIER_H

#include <QByteArray>
#include <QString>

// Passwords are never kept: a user holds a salted verifier of its password,
// "pbkdf2-sha256$<iterations>$<salt, base64>$<key, base64>" (PBKDF2 with
// HMAC-SHA-256, 32-byte key). Checking derives the key from the typed
// password and compares it in constant time, so neither the verifier nor the
// time taken tells how close a guess came.
class PasswordVerifier
{
public:
    static constexpr int DefaultIterations = 60000;
    static constexpr int KeyLength = 32;
    static constexpr int SaltLength = 16;

    // A new verifier with a random salt from the system's generator.
    static QString Create(const QString& password, int iterations = DefaultIterations);
    static QString CreateWithSalt(const QString& password, const QByteArray& salt, int iterations);
    static bool IsWellFormed(const QString& verifier);
    // False for a malformed verifier.
    static bool Matches(const QString& verifier, const QString& password);

    static QByteArray DeriveKey(const QByteArray& password, const QByteArray& salt, int iterations, int length);
    static bool EqualInConstantTime(const QByteArray& left, const QByteArray& right);

private:
    struct Parts {
        int iterations = 0;
        QByteArray salt;
        QByteArray key;
    };
    static bool Parse(const QString& verifier, Parts& parts);
};

#endif // PASSWORDVERIFIER_H
