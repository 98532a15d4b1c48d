#ifndef USER_H
#define USER_H

#include "right.h"

#include <QString>
#include <QtGlobal>

#include <vector>

// A built-in user: its name, the verifier of its password (empty: no
// password, any entry is accepted) and its rights per protected window.
class User
{
public:
    User(const QString& name, const QString& passwordVerifier) : Name(name), Verifier(passwordVerifier) {}

    const QString& GetName() const { return Name; }

    bool HasPassword() const { return !Verifier.isEmpty(); }
    bool CheckPassword(const QString& password) const;
    void SetPasswordVerifier(const QString& verifier) { Verifier = verifier; }

    void AddRight(quint32 window, bool read, bool write) { Rights.emplace_back(window, read, write); }
    // The first right for the window, or none.
    const Right* RightFor(quint32 window) const;
    bool CanRead(quint32 window) const;
    bool CanWrite(quint32 window) const;

private:
    QString Name;
    QString Verifier;
    std::vector<Right> Rights;
};

#endif // USER_H
