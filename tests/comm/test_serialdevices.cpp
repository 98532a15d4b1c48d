// Port numbers bound to USB adapters by their stable names, against a small
// by-id and sysfs tree of the test's own. /dev/null stands in for the
// adapters' character devices.
#include "serialdevices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class SerialDevicesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        qputenv("MIXPORTDIR", Path("ports").toLocal8Bit());
        // An FTDI adapter as udev and the kernel show it: the by-id link to
        // the tty, and the tty's device link into the USB interface whose
        // parent holds the ids and names.
        ASSERT_TRUE(QDir().mkpath(Path("by-id")));
        ASSERT_TRUE(QDir().mkpath(Path("sys/devices/usb1/1-1/1-1:1.0/ttyUSB0")));
        ASSERT_TRUE(QDir().mkpath(Path("sys/class/tty/null")));
        Write("sys/devices/usb1/1-1/idVendor", "0403\n");
        Write("sys/devices/usb1/1-1/idProduct", "6001\n");
        Write("sys/devices/usb1/1-1/manufacturer", "FTDI\n");
        Write("sys/devices/usb1/1-1/product", "FT232R USB UART\n");
        ASSERT_TRUE(QFile::link(Path("sys/devices/usb1/1-1/1-1:1.0/ttyUSB0"), Path("sys/class/tty/null/device")));
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), Path(kStableName)));
    }
    void TearDown() override { qunsetenv("MIXPORTDIR"); }

    QString Path(const QString& relative) const { return root.filePath(relative); }
    void Write(const QString& relative, const QByteArray& text) const
    {
        QFile file(Path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    SerialDevices Devices() const { return SerialDevices({Path("by-id"), Path("sys/class/tty")}); }

    static constexpr const char* kStableName = "by-id/usb-FTDI_FT232R_USB_UART_A10K3XYZ-if00-port0";
    QTemporaryDir root;
};

TEST_F(SerialDevicesTest, AnAdapterIsListedWithItsStableNameVendorAndProduct)
{
    const std::vector<SerialDevices::Adapter> adapters = Devices().Adapters();
    ASSERT_EQ(adapters.size(), 1u);
    EXPECT_EQ(adapters[0].stableName, Path(kStableName));
    EXPECT_EQ(adapters[0].device, QStringLiteral("/dev/null"));
    EXPECT_EQ(adapters[0].Label(), QStringLiteral("FTDI FT232R USB UART (0403:6001)"));
}

TEST_F(SerialDevicesTest, BindingLinksTheStableNameAndUnbindingRemovesOnlyThatLink)
{
    const SerialDevices devices = Devices();
    // Named by its changing device, the adapter is still bound by its stable name.
    ASSERT_EQ(devices.Bind(7, QStringLiteral("/dev/null")), QString());
    EXPECT_EQ(QFileInfo(Path("ports/COM7")).symLinkTarget(), Path(kStableName));
    const SerialDevices::Port port = devices.Describe(7);
    EXPECT_TRUE(port.bound);
    EXPECT_EQ(port.entry, Path("ports/COM7"));
    EXPECT_EQ(port.device, QStringLiteral("/dev/null"));
    ASSERT_TRUE(port.adapter.has_value());
    EXPECT_EQ(port.adapter->product, QStringLiteral("FT232R USB UART"));

    // Bound again: the link is replaced, with nothing left beside it.
    ASSERT_EQ(devices.Bind(7, Path(kStableName)), QString());
    EXPECT_EQ(QDir(Path("ports")).entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("COM7")});

    ASSERT_EQ(devices.Unbind(7), QString());
    EXPECT_FALSE(QFileInfo(Path("ports/COM7")).isSymLink());
    EXPECT_FALSE(devices.Describe(7).bound);
    EXPECT_EQ(devices.Describe(7).entry, QStringLiteral("/dev/ttyS6"));
    EXPECT_EQ(devices.Unbind(7), QStringLiteral("COM7 is not bound to a device."));
}

TEST_F(SerialDevicesTest, RefusalsChangeNothing)
{
    const SerialDevices devices = Devices();
    ASSERT_TRUE(QDir().mkpath(Path("ports")));
    Write("ports/COM3", "a file the user keeps here\n");
    Write("notadevice", "");
    const struct
    {
        int number;
        QString device;
        QString refusal;
    } cases[] = {
        {3, QStringLiteral("/dev/null"),
         Path("ports/COM3") + QStringLiteral(" is not a link: it is left alone, and COM3 keeps opening it.")},
        {4, Path("notadevice"), Path("notadevice") + QStringLiteral(" is not a character device: COM4 was left as it was.")},
        {4, Path("missing"), Path("missing") + QStringLiteral(" does not exist: COM4 was left as it was.")},
        {0, QStringLiteral("/dev/null"), QStringLiteral("COM0 cannot be bound: a machine's port number is 1 to 255.")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(devices.Bind(c.number, c.device), c.refusal);
    EXPECT_EQ(devices.Unbind(3), Path("ports/COM3") + QStringLiteral(" is not a link: it is left alone."));

    QFile kept(Path("ports/COM3"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("a file the user keeps here\n"));
    EXPECT_FALSE(QFileInfo::exists(Path("ports/COM4")));
}

} // namespace
