// The simulator over a real pseudo-terminal: the COMn link, answers on the
// line, the control socket, cycles in real time, and the mixersim command.
#include "LineClient.h"
#include "SimTestSupport.h"
#include "Simulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <random>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>

using namespace mixersim;
using namespace std::chrono_literals;
using simtest::frame;
using simtest::LineClient;
using simtest::parseAnswer;

namespace {

std::string readLinkTarget(const std::string& path)
{
    char target[256] = {};
    const ssize_t n = ::readlink(path.c_str(), target, sizeof target - 1);
    return n > 0 ? std::string(target, static_cast<std::size_t>(n)) : std::string();
}

bool exists(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// One request line on the control socket, one answer line back.
std::string controlLine(const std::string& socketPath, const std::string& request)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        if (fd >= 0)
            ::close(fd);
        return "connect failed";
    }
    std::string answer;
    if (::send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
        ::shutdown(fd, SHUT_WR);
        char buffer[4096];
        ssize_t n;
        while ((n = ::recv(fd, buffer, sizeof buffer, 0)) > 0)
            answer.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return answer;
}

// A child process that holds copies of all this process's descriptors, but
// `dropped`, until the object goes.
class ForkedHolder {
public:
    explicit ForkedHolder(int dropped)
    {
        if (::pipe2(release_, O_CLOEXEC) != 0)
            return;
        // Only calls that take no lock in the child: a lock the simulator's
        // thread held at the fork stays held there for ever.
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(dropped);
            ::close(release_[1]);
            char byte = 0;
            while (::read(release_[0], &byte, 1) < 0 && errno == EINTR) {
            }
            ::_exit(0);
        }
    }
    ~ForkedHolder()
    {
        for (int fd : release_)
            if (fd >= 0)
                ::close(fd);   // the child reads the end of the pipe and goes
        int status = 0;
        while (pid_ > 0 && ::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
    }
    ForkedHolder(const ForkedHolder&) = delete;
    ForkedHolder& operator=(const ForkedHolder&) = delete;
    bool started() const { return pid_ > 0; }

private:
    int release_[2] = {-1, -1};
    pid_t pid_ = -1;
};

class LineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        options.portDir = dir.file("ports");
        options.comNumber = 3;
        options.controlSocket = dir.file("control.sock");
    }
    simtest::TempDir dir;
    Options options;
};

}  // namespace

TEST_F(LineTest, LinkNamesTheDeviceAndGoesAwayAtStop)
{
    Simulator sim(options);
    ASSERT_TRUE(sim.start()) << sim.lastError();
    EXPECT_EQ(sim.linkPath(), dir.file("ports") + "/COM3");
    EXPECT_EQ(readLinkTarget(sim.linkPath()), sim.devicePath());
    EXPECT_EQ(sim.devicePath().rfind("/dev/pts/", 0), 0u);
    sim.stop();
    EXPECT_FALSE(exists(dir.file("ports") + "/COM3"));
    EXPECT_FALSE(exists(options.controlSocket));
}

TEST_F(LineTest, AnswersOnTheLineAndRecordsWhatItRead)
{
    Simulator sim(options);
    ASSERT_TRUE(sim.start()) << sim.lastError();
    LineClient client(sim.linkPath());
    ASSERT_TRUE(client.isOpen());

    const std::string request = frame(5, "RV");
    ASSERT_EQ(request, "@05RV0" + simtest::xorDigits("@05RV0") + "*\r");
    const std::string answer = client.transact(request, 21);
    ASSERT_EQ(answer.size(), 21u);
    EXPECT_TRUE(parseAnswer(answer).checksumOk);
    EXPECT_EQ(parseAnswer(answer).echo, "RV");

    // Noise and a frame broken into pieces are taken as a real line gives them.
    ASSERT_TRUE(client.write("\x01\x02noise"));
    const std::string ms = frame(5, "MS");
    ASSERT_TRUE(client.write(ms.substr(0, 4)));
    EXPECT_EQ(client.transact(ms.substr(4), 20).size(), 20u);
    EXPECT_EQ(sim.receivedFrames(), (std::vector<std::string>{request, ms}));

    sim.clearReceivedFrames();
    sim.updateFaults([](Faults& f) { f.silenceNext = 1; });
    EXPECT_EQ(client.transact(request, 21, 300ms), "");
    EXPECT_TRUE(sim.waitForFrames(1, 1s));
    EXPECT_EQ(client.transact(request, 21).size(), 21u) << "answers again after the silence";

    // Paced at 1200 baud the answer still arrives whole.
    sim.updateFaults([](Faults& f) { f.baudRate = 1200; });
    const std::string paced = client.transact(frame(5, "RD", "0"), 47);
    EXPECT_EQ(paced.size(), 47u);
    EXPECT_TRUE(parseAnswer(paced).checksumOk);
}

TEST_F(LineTest, StaleLinkIsReplacedButALiveOneIsNot)
{
    std::string error;
    ASSERT_EQ(::mkdir(options.portDir.c_str(), 0755), 0);
    ASSERT_EQ(::symlink("/dev/pts/no-such-terminal", (options.portDir + "/COM3").c_str()), 0);
    Simulator first(options);
    ASSERT_TRUE(first.start()) << first.lastError();

    Options second = options;
    second.controlSocket = dir.file("other.sock");
    Simulator rival(second);
    EXPECT_FALSE(rival.start());
    EXPECT_NE(rival.lastError().find("already links to"), std::string::npos) << rival.lastError();
    EXPECT_EQ(readLinkTarget(first.linkPath()), first.devicePath()) << "the live link is untouched";
    EXPECT_FALSE(exists(second.controlSocket)) << "a failed start leaves nothing behind";

    Options sameSocket = options;
    sameSocket.comNumber = 4;
    Simulator third(sameSocket);
    EXPECT_FALSE(third.start()) << "the control socket is in use";
    EXPECT_FALSE(exists(options.portDir + "/COM4"));
}

TEST_F(LineTest, LinkOfAKilledSimulatorIsTakenOverWhenItsNumberComesBack)
{
    ASSERT_EQ(::mkdir(options.portDir.c_str(), 0755), 0);
    const std::string link = options.portDir + "/COM3";
    // A simulator killed on terminal N leaves its link to N behind; N is
    // free again and the lowest free number, so the next terminal gets it.
    // Another process may take N first: then try again.
    for (int tries = 0; tries < 5; ++tries) {
        const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(master, 0);
        char name[64] = {};
        ASSERT_EQ(::ptsname_r(master, name, sizeof name), 0);
        ::unlink(link.c_str());
        ASSERT_EQ(::symlink(name, link.c_str()), 0);
        ::close(master);

        Simulator sim(options);
        if (sim.start()) {
            EXPECT_EQ(readLinkTarget(link), sim.devicePath());
            return;
        }
        struct stat taken {};
        ASSERT_EQ(::stat(name, &taken), 0) << "refused a link nobody serves: " << sim.lastError();
    }
    GTEST_SKIP() << "other processes kept taking the terminal number";
}

TEST_F(LineTest, PortIsFreeAgainAfterAnExclusiveClientCloses)
{
    Simulator sim(options);
    ASSERT_TRUE(sim.start()) << sim.lastError();
    ::chmod(sim.devicePath().c_str(), 0666);
    std::unique_ptr<ForkedHolder> holder;
    {
        LineClient client(sim.linkPath());
        ASSERT_TRUE(client.isOpen());
        ASSERT_EQ(::ioctl(client.fd(), TIOCEXCL), 0);
        EXPECT_EQ(client.transact(frame(1, "RV"), 21).size(), 21u);
        // A child forked now holds a copy of the simulator's own descriptor
        // on its terminal: that is no client. It lets the client's go, so
        // the client's close is the last.
        holder = std::make_unique<ForkedHolder>(client.fd());
        ASSERT_TRUE(holder->started());
    }
    // The exclusive mode outlives the client on a pseudo-terminal; the
    // simulator clears it once it sees the client gone. Root is never
    // refused, so open as another user.
    // 0: opened, 1: refused, 2: the test cannot act as another user here.
    const std::string device = sim.devicePath();
    auto openAsOtherUser = [&]() -> int {
        if (::geteuid() != 0) {
            LineClient again(sim.linkPath());
            return again.isOpen() ? 0 : 1;
        }
        // The child of a process with threads may only make calls that take
        // no lock: a lock another thread (the simulator's) held at the fork
        // stays held in the child for ever. Hence the path is made here.
        const pid_t child = ::fork();
        if (child == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(2);
            const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY);
            ::_exit(fd >= 0 ? 0 : 1);
        }
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
    };
    // Until the simulator has had its turn; the limit only guards against a
    // hang.
    int outcome = 1;
    for (const auto deadline = std::chrono::steady_clock::now() + 20s;
         outcome == 1 && std::chrono::steady_clock::now() < deadline;) {
        outcome = openAsOtherUser();
        if (outcome == 1)
            std::this_thread::sleep_for(10ms);
    }
    if (outcome == 2)
        GTEST_SKIP() << "cannot switch to another user to try the port";
    EXPECT_EQ(outcome, 0);
}

TEST_F(LineTest, OthersOpeningAndClosingThePortLeaveTheClientsAnswersAlone)
{
    Simulator sim(options);
    ASSERT_TRUE(sim.start()) << sim.lastError();
    LineClient client(sim.linkPath());
    ASSERT_TRUE(client.isOpen());
    const std::string request = frame(1, "RV");
    ASSERT_TRUE(client.write(request));
    ASSERT_TRUE(sim.waitForFrames(1, 20s));
    ASSERT_TRUE(sim.waitUntilIdle(20s));   // the answer waits, unread, on the line

    // Meanwhile one program looks at the port read-only and another tries
    // to take it; both close it again. updateMemory() holds the simulator's
    // lock, so its loop reads these opens and closes only afterwards, in one
    // go, and the kernel has merged the two opens into one event (it keeps
    // no two identical events in a row). The closes stay two: one had the
    // port open for writing, the other did not.
    const std::string port = sim.linkPath();
    sim.updateMemory([&port](MachineMemory&) {
        const int looking = ::open(port.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
        const int taking = ::open(port.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        EXPECT_GE(looking, 0);
        EXPECT_GE(taking, 0);
        ::close(taking);
        ::close(looking);
    });
    // The loop has read the opens and closes before it reads this frame.
    ASSERT_TRUE(client.write(request));
    EXPECT_TRUE(sim.waitForFrames(2, 20s)) << "a request of the client still there was lost";

    const std::string answers = client.read(42);
    ASSERT_EQ(answers.size(), 42u) << "an answer to the client still there was thrown away";
    EXPECT_EQ(parseAnswer(answers.substr(0, 21)).echo, "RV");
    EXPECT_EQ(parseAnswer(answers.substr(21)).echo, "RV");
}

TEST_F(LineTest, WhatAClientWroteBeforeItClosedStillArrives)
{
    // A real port's last close waits until what was written has gone out.
    // Behind 4 KiB of noise the request is still in the kernel's hands (the
    // simulator's side of the terminal takes 4 KiB at a time) when the
    // simulator learns that the client is gone.
    Simulator sim(options);
    ASSERT_TRUE(sim.start()) << sim.lastError();
    const std::string port = sim.linkPath();
    const std::string request = frame(1, "RT");
    sim.updateMemory([&](MachineMemory&) {
        LineClient client(port);
        EXPECT_TRUE(client.write(std::string(4096, '~') + request));
    });
    ASSERT_TRUE(sim.waitForFrames(1, 20s));
    EXPECT_EQ(sim.receivedFrames(), std::vector<std::string>{request});
}

TEST_F(LineTest, ControlSocketTakesLinesInPieces)
{
    Simulator sim(options);
    ASSERT_TRUE(sim.start()) << sim.lastError();
    EXPECT_EQ(controlLine(options.controlSocket,
                          "{\"cmd\":\"bit\",\"word\":\"alarms\",\"bit\":20}\n{\"cmd\":\"frames\"}\n{\"cmd\""),
              "{\"ok\":true}\n{\"frames\":[],\"ok\":true}\n");
    EXPECT_EQ(sim.memory().alarmWord, 1u << 20);

    LineClient client(sim.linkPath());
    EXPECT_EQ(parseAnswer(client.transact(frame(1, "ES"), 20)).data, "00100000");
    const std::string answer = controlLine(options.controlSocket, "{\"cmd\":\"frames\"}\r\nnot json\n");
    EXPECT_NE(answer.find("\"frames\":[\"@01ES0"), std::string::npos) << answer;
    EXPECT_NE(answer.find("{\"error\":\"not JSON"), std::string::npos) << answer;
    EXPECT_EQ(sim.control("{\"cmd\":\"get\"}").find("{\"ok\":true,\"state\":{"), 0u);
}

TEST_F(LineTest, CycleRunsInRealTimeAndEnds)
{
    options.tickRate = 2000;   // 40 times the machine's own clock
    Simulator sim(options);
    ASSERT_TRUE(sim.start()) << sim.lastError();
    ASSERT_EQ(sim.control(R"({"cmd":"set","state":{"sequences":{"2":{"options":1,"speed":80,"time":400,)"
                          R"("phases":{"0":{"options":7,"speed":80,"time":200},"1":{"options":23,"speed":40,"time":200}}}}}})"),
              R"({"ok":true})");
    LineClient client(sim.linkPath());
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(parseAnswer(client.transact(frame(1, "SC", "02"), 12)).result, 0);
    // The phases the machine reports as it runs. A busy machine may leave
    // this thread asleep through a phase of 0.1 s, so the phases seen need
    // only move forward; phase after phase is the tick-driven tests' part.
    std::string phasesSeen;
    bool ended = false;
    for (const auto deadline = start + 20s; !ended && std::chrono::steady_clock::now() < deadline;) {
        const std::string running = parseAnswer(client.transact(frame(1, "RI"), 19)).data;
        if (running.size() == 7 && running.substr(0, 2) == "02")
            phasesSeen += running.substr(2, 1);
        ended = parseAnswer(client.transact(frame(1, "MS"), 20)).data == "00000018";
        std::this_thread::sleep_for(5ms);
    }
    ASSERT_TRUE(ended);
    // 400 ticks at 2000 a second, counted from the start: never sooner.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 200ms);
    EXPECT_TRUE(std::is_sorted(phasesSeen.begin(), phasesSeen.end())) << phasesSeen;
    EXPECT_EQ(phasesSeen.find_first_not_of("01"), std::string::npos) << phasesSeen;
}

namespace {

struct Process {
    pid_t pid = -1;
    int out = -1;
};

Process spawn(const std::vector<std::string>& args)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    Process p;
    if (posix_spawn(&p.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        p.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    p.out = pipeFds[0];
    return p;
}

std::string readLineFrom(int fd, std::chrono::milliseconds timeout)
{
    std::string line;
    char c;
    while (line.empty() || line.back() != '\n') {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(timeout.count())) <= 0 || ::read(fd, &c, 1) != 1)
            break;
        line += c;
    }
    return line;
}

int finish(const Process& p)
{
    ::kill(p.pid, SIGTERM);
    int status = 0;
    ::waitpid(p.pid, &status, 0);
    ::close(p.out);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> hexLines(const std::string& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line + "\n");
    return lines;
}

}  // namespace

TEST_F(LineTest, CommandServesSavesAndWritesTheFirmware)
{
    const std::string state = dir.file("machine.json");
    {
        std::ofstream(state) << R"({"identity":{"type":"LAB MIXER"},"status":{"alarms":"0x100000"}})";
    }
    const std::string firmwareOut = dir.file("image.bin");
    const Process p = spawn({MIXERSIM_EXE, "--port", "2", "--dir", options.portDir, "--control", options.controlSocket,
                             "--state", state, "--save", "--firmware-out", firmwareOut, "--ce", "available"});
    ASSERT_GT(p.pid, 0);
    const std::string banner = readLineFrom(p.out, 5s);
    const std::string link = options.portDir + "/COM2";
    ASSERT_EQ(banner, "COM2 " + readLinkTarget(link) + " " + link + "\n");

    LineClient client(link);
    EXPECT_EQ(parseAnswer(client.transact(frame(1, "TP"), 32)).data, "09LAB MIXER" + std::string(9, ' '));
    EXPECT_EQ(parseAnswer(client.transact(frame(1, "CE", "CE"), 13)).data, "1");
    EXPECT_EQ(parseAnswer(client.transact(frame(1, "SG", "1SAVED TEXT      "), 12)).result, 0);

    // Firmware from a real Intel HEX file, placed to need a segment record.
    std::vector<char> bytes(5000);
    std::mt19937 random(42);
    for (char& b : bytes)
        b = static_cast<char>(random());
    const std::string binary = dir.file("fw.bin"), hex = dir.file("fw.hex");
    std::ofstream(binary, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    const std::string objcopy = "objcopy -I binary -O ihex --change-addresses 0xF800 " + binary + " " + hex;
    ASSERT_EQ(std::system(objcopy.c_str()), 0);
    ASSERT_EQ(parseAnswer(client.transact(frame(1, "Wi"), 12)).result, 0);
    bool segmentRecord = false;
    for (const std::string& line : hexLines(hex)) {
        segmentRecord = segmentRecord || line.compare(7, 2, "02") == 0;
        ASSERT_EQ(parseAnswer(client.transact(frame(1, "WI", line), 12)).result, 0) << line;
    }
    EXPECT_TRUE(segmentRecord);
    std::ifstream written(firmwareOut, std::ios::binary);
    const std::vector<char> image((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    EXPECT_EQ(image, bytes);
    EXPECT_NE(controlLine(options.controlSocket, "{\"cmd\":\"firmware\"}\n").find("\"base\":63488"), std::string::npos);

    EXPECT_EQ(finish(p), 0);
    EXPECT_FALSE(exists(link));
    std::ifstream saved(state);
    const std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"SAVED TEXT      \""), std::string::npos);
    EXPECT_NE(text.find("\"alarms\": 1048576"), std::string::npos);
}

TEST_F(LineTest, CommandRefusesABadStateFileAndKeepsIt)
{
    const std::string state = dir.file("broken.json");
    {
        std::ofstream(state) << "{\"sequences\": {\"3\": {\"speed\": 300}}}";
    }
    const Process p = spawn({MIXERSIM_EXE, "--port", "2", "--dir", options.portDir, "--state", state, "--save"});
    ASSERT_GT(p.pid, 0);
    int status = 0;
    ::waitpid(p.pid, &status, 0);
    ::close(p.out);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
    std::ifstream kept(state);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>()),
              "{\"sequences\": {\"3\": {\"speed\": 300}}}");
    EXPECT_FALSE(exists(options.portDir + "/COM2"));
}
