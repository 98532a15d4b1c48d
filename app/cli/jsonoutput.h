#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

// JSON as the tool prints it: indented, one document per run.
inline QString JsonText(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented)).trimmed();
}
