/*
 * Answers a user's password and per-window rights questions by searching that user's own list of
 * rights.
 */
#include "user.h"

#include "passwordverifier.h"

#include <algorithm>

bool User::CheckPassword(const QString& password) const
{
    return !HasPassword() || PasswordVerifier::Matches(Verifier, password);
}

const Right* User::RightFor(quint32 window) const
{
    auto found = std::find_if(Rights.begin(), Rights.end(),
                              [window](const Right& right) { return right.GetWindow() == window; });
    return found == Rights.end() ? nullptr : &*found;
}

bool User::CanRead(quint32 window) const
{
    // A window with no right entry counts as refused for both reading and writing, as does an
    // entry whose switch is off.
    const Right* right = RightFor(window);
    return right != nullptr && right->CanRead();
}

bool User::CanWrite(quint32 window) const
{
    const Right* right = RightFor(window);
    return right != nullptr && right->CanWrite();
}
