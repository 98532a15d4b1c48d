/*
 * Lists the USB serial adapters that udev links in the by-id folder and binds or unbinds the port
 * folder's COMn entries as symbolic links to them. Adapters() follows each by-id link to its tty
 * and has Describe(stableName, device) look up the adapter's names and ids in sysfs. AdapterFor
 * matches any device path against those adapters by resolved path. Describe(number) builds on this
 * to report what a port number opens. Bind and Unbind change only the COMn entry, and they return
 * an empty string on success or a translated sentence on refusal.
 */
#include "serialdevices.h"

#include "KovrinPlatform.h"
#include "modeltr.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <sys/stat.h>
#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path PathOf(const QString& text)
{
    return fs::path(text.toStdString());
}

QString TextOf(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

// The path with every link followed, as far as it exists: a dangling link
// still shows where it points.
QString Resolved(const QString& path)
{
    std::error_code error;
    // On failure the input is returned unchanged, so callers always get a usable path.
    const fs::path resolved = fs::weakly_canonical(PathOf(path), error);
    return error ? path : TextOf(resolved);
}

QString FirstLine(const fs::path& file)
{
    QFile in(TextOf(file));
    if (!in.open(QIODevice::ReadOnly))
        return QString();
    // sysfs attributes end in a newline, which trimmed() drops; the read stops at 256 bytes, and a
    // file that cannot be opened gives an empty string.
    return QString::fromUtf8(in.readLine(256)).trimmed();
}

bool IsCharacterDevice(const QString& path)
{
    struct stat status {};
    // stat follows links, so a link to a tty counts as a character device.
    return ::stat(path.toLocal8Bit().constData(), &status) == 0 && S_ISCHR(status.st_mode);
}

QString EntryPath(int number)
{
    // Number 3 gives "<port folder>/COM3".
    return QString::fromStdString(PortDirectory()) + QStringLiteral("/COM%1").arg(number);
}

} // namespace

QString SerialDevices::Adapter::Label() const
{
    // Joining and trimming lets a missing half vanish: vendor "" and product "X" give "X". When
    // both are empty the result is empty, which selects the file-name fallback.
    QString text = QStringList{vendor, product}.join(QLatin1Char(' ')).trimmed();
    if (text.isEmpty())
        text = QFileInfo(stableName).fileName();
    if (!usbId.isEmpty())
        text += QStringLiteral(" (%1)").arg(usbId);
    return text;
}

SerialDevices::SerialDevices()
    : SerialDevices(Folders())
{
}

SerialDevices::SerialDevices(Folders folders)
    : folders(std::move(folders))
{
}

std::vector<SerialDevices::Adapter> SerialDevices::Adapters() const
{
    std::vector<Adapter> adapters;
    const QDir byId(folders.byId);
    // QDir::System is what lists device nodes and dangling links; sorting by name keeps the list
    // order stable between calls.
    for (const QFileInfo& entry : byId.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name)) {
        if (entry.isSymLink())
            adapters.push_back(Describe(entry.absoluteFilePath(), Resolved(entry.absoluteFilePath())));
    }
    return adapters;
}

SerialDevices::Adapter SerialDevices::Describe(const QString& stableName, const QString& device) const
{
    Adapter adapter{stableName, device, {}, {}, {}};
    // /sys/class/tty/ttyUSB0/device leads into the USB interface the tty
    // belongs to; the USB device with its ids and names is one or two levels
    // up (a USB-serial port sits one level deeper than a CDC-ACM interface).
    const fs::path ttyDevice = PathOf(folders.sysClassTty) / PathOf(QFileInfo(device).fileName()) / "device";
    std::error_code error;
    fs::path folder = fs::canonical(ttyDevice, error);
    // The search climbs at most four folders from the canonical tty device folder. It stops at the
    // first folder holding idVendor, or when a filesystem call sets the error.
    for (int level = 0; !error && level < 4 && !folder.empty(); ++level, folder = folder.parent_path()) {
        if (!fs::exists(folder / "idVendor", error))
            continue;
        adapter.vendor = FirstLine(folder / "manufacturer");
        adapter.product = FirstLine(folder / "product");
        adapter.usbId = FirstLine(folder / "idVendor") + QLatin1Char(':') + FirstLine(folder / "idProduct");
        break;
    }
    return adapter;
}

std::optional<SerialDevices::Adapter> SerialDevices::AdapterFor(const QString& device) const
{
    const QString resolved = Resolved(device);
    // Adapters() rescans the folder on every call; comparing resolved paths makes /dev/ttyUSB0 and
    // a by-id link to it match the same adapter.
    for (Adapter& adapter : Adapters()) {
        if (adapter.device == resolved)
            return std::move(adapter);
    }
    return std::nullopt;
}

SerialDevices::Port SerialDevices::Describe(int number) const
{
    Port port;
    port.number = number;
    port.entry = QString::fromStdString(PortDevicePath(number));
    // When PortDevicePath gives a fixed device rather than the port folder's COMn, bound stays
    // false even if that device is a link.
    port.bound = port.entry == EntryPath(number) && QFileInfo(port.entry).isSymLink();
    port.device = port.entry.isEmpty() ? QString() : Resolved(port.entry);
    if (!port.device.isEmpty())
        port.adapter = AdapterFor(port.device);
    return port;
}

QString SerialDevices::Bind(int number, const QString& device) const
{
    if (number < 1 || number > 255)
        return ModelTr(QT_TRANSLATE_NOOP("StringTable", "COM%1 cannot be bound: a machine's port number is 1 to 255."))
            .arg(number);
    if (!QFileInfo::exists(device))
        return ModelTr(QT_TRANSLATE_NOOP("StringTable", "%1 does not exist: COM%2 was left as it was."))
            .arg(device)
            .arg(number);
    if (!IsCharacterDevice(device))
        return ModelTr(QT_TRANSLATE_NOOP("StringTable", "%1 is not a character device: COM%2 was left as it was."))
            .arg(device)
            .arg(number);
    const QString entry = EntryPath(number);
    const QFileInfo existing(entry);
    // A missing entry or an existing link may be replaced; only a user's own file stops the bind.
    if (existing.exists() && !existing.isSymLink())
        return ModelTr(
                   QT_TRANSLATE_NOOP("StringTable", "%1 is not a link: it is left alone, and COM%2 keeps opening it."))
            .arg(entry)
            .arg(number);

    // The stable name is what survives a re-plug; a device without one is
    // linked as the user named it.
    const std::optional<Adapter> adapter = AdapterFor(device);
    const QString target = adapter ? adapter->stableName : QFileInfo(device).absoluteFilePath();
    std::error_code error;
    // Its error is not checked here: the calls below reset it, and a missing folder makes
    // create_symlink fail.
    fs::create_directories(PathOf(QString::fromStdString(PortDirectory())), error);
    // A link made beside the entry and renamed over it: the entry is the old
    // link or the new one at every moment, never missing.
    const fs::path temporary = PathOf(entry + QStringLiteral(".binding"));
    // A leftover .binding link from an earlier failed bind would otherwise make create_symlink
    // fail.
    fs::remove(temporary, error);
    fs::create_symlink(PathOf(target), temporary, error);
    if (!error)
        fs::rename(temporary, PathOf(entry), error);
    if (error) {
        fs::remove(temporary, error);
        return ModelTr(QT_TRANSLATE_NOOP("StringTable", "COM%1 could not be bound to %2: %3"))
            .arg(number)
            .arg(target, QString::fromLocal8Bit(error.message().c_str()));
    }
    return QString();
}

QString SerialDevices::Unbind(int number) const
{
    const QString entry = EntryPath(number);
    const QFileInfo existing(entry);
    if (!existing.isSymLink()) {
        if (existing.exists())
            return ModelTr(QT_TRANSLATE_NOOP("StringTable", "%1 is not a link: it is left alone.")).arg(entry);
        return ModelTr(QT_TRANSLATE_NOOP("StringTable", "COM%1 is not bound to a device.")).arg(number);
    }
    std::error_code error;
    // remove returns false when nothing was removed, which covers a link that vanished since the
    // check.
    if (!fs::remove(PathOf(entry), error) || error)
        return ModelTr(QT_TRANSLATE_NOOP("StringTable", "COM%1 could not be unbound: %2"))
            .arg(number)
            .arg(QString::fromLocal8Bit(error.message().c_str()));
    return QString();
}
