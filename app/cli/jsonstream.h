#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <functional>
#include <map>
#include <vector>

// JSON written while it is made, byte for byte as QJsonDocument::toJson
// writes it indented: four spaces a level, members in key order, numbers and
// strings as Qt spells them. A report of any size thus never needs its whole
// document in memory; the bytes go to the sink in pieces of some 64 KiB.
//
//   {            BeginObject()
//       "a": 1,  Key("a"); Value(1)
//       "b": [   Key("b"); BeginArray()
//       ]        EndArray()
//   }            EndObject(); Finish()
class JsonStream
{
public:
    using Sink = std::function<void(const QByteArray& bytes)>;
    // Members of an object that are written by a function of their own (a
    // long list) rather than held as values; the function writes exactly one
    // value.
    using StreamedMembers = std::map<QString, std::function<void()>>;

    explicit JsonStream(Sink sink);

    JsonStream(const JsonStream&) = delete;
    JsonStream& operator=(const JsonStream&) = delete;

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // Names the member whose value comes next.
    void Key(const QString& key);
    // A whole value: scalars, and objects or arrays with all they hold.
    void Value(const QJsonValue& value);
    // An object of the held `members` and the `streamed` ones, all in key
    // order as QJsonObject keeps them.
    void Object(const QJsonObject& members, const StreamedMembers& streamed);
    // Hands over what is still pending.
    void Finish();

private:
    void BeforeValue();
    void Begin(char bracket);
    void End(char bracket);
    void Indent(int levels);
    void String(const QString& text);
    void FlushWhenFull();

    Sink sink;
    QByteArray pending;
    // Items written so far in each open object or array, innermost last.
    std::vector<int> items;
    bool afterKey = false;
};
