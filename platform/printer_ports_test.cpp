/*
 * Drives the device ports against real files, a FIFO and shell commands, and the in-memory ports
 * against a byte limit. Several tests send a job byte by byte, finish it with EndJob or by
 * destroying the ports, and read the file back to see what arrived. The files live in temporary
 * directories made for the test, so runs do not disturb each other.
 */
#include "platform/printer_ports.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/printer_ports_test_support.h"

namespace platform {
namespace {

class DevicePorts : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X characters, so this must be a writable array.
    char pattern[] = "/tmp/printer_ports_XXXXXX";
    dir_ = ::mkdtemp(pattern);
  }
  // rmdir removes only an empty directory, so a test that makes a file under another name must add
  // it here; unlinking a name that was not made just fails.
  void TearDown() override {
    ::unlink((dir_ + "/lpt1").c_str());
    ::unlink((dir_ + "/fifo").c_str());
    ::rmdir(dir_.c_str());
  }
  std::string dir_;
};

TEST_F(DevicePorts, PortWithoutDeviceTimesOutAtOnce) {
  DevicePrinterPorts ports;
  // 0 and 5 fail the range check; 1 to 4 have an empty path.
  for (int port = 0; port <= 5; ++port) EXPECT_FALSE(ports.Send(port, 'x')) << port;
}

TEST_F(DevicePorts, PortAppendsToItsFile) {
  const std::string file = dir_ + "/lpt1";
  { std::ofstream(file) << "before\n"; }
  {
    DevicePrinterPorts ports({file, "", "", ""});
    EXPECT_TRUE(ports.Send(1, 'A'));
    EXPECT_TRUE(ports.Send(1, '\n'));
    EXPECT_FALSE(ports.Send(2, 'A'));
  }
  std::ifstream in(file);
  std::stringstream content;
  content << in.rdbuf();
  EXPECT_EQ(content.str(), "before\nA\n");
}

TEST_F(DevicePorts, DeviceNobodyReadsDoesNotHold) {
  const std::string fifo = dir_ + "/fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Opening a FIFO for writing without a reader fails at once under O_NONBLOCK; port 4 fails
  // because O_CREAT makes no missing directories.
  DevicePrinterPorts ports({"", "", fifo, dir_ + "/missing/dir"});
  EXPECT_FALSE(ports.Send(3, 'A'));
  EXPECT_FALSE(ports.Send(4, 'A'));
}

TEST_F(DevicePorts, CommandGetsEachJobOnItsInput) {
  const std::string file = dir_ + "/lpt1";
  DevicePrinterPorts ports({"|cat >> " + file, "|cat > /dev/null; exit 3", "", ""});
  for (const char* job : {"one ", "two"}) {
    for (const char* ch = job; *ch != '\0'; ++ch) EXPECT_TRUE(ports.Send(1, *ch));
    // Waits for the command to exit, so its bytes are in the file before the next job starts
    // another shell.
    EXPECT_TRUE(ports.EndJob(1));
  }
  std::ifstream in(file);
  std::stringstream content;
  content << in.rdbuf();
  EXPECT_EQ(content.str(), "one two");
  EXPECT_TRUE(ports.Send(2, 'x'));
  EXPECT_FALSE(ports.EndJob(2));  // the command failed
}

TEST_F(DevicePorts, CommandThatEndsEarlyTimesOutWithoutASignal) {
  DevicePrinterPorts ports({"|exit 0", "", "", ""});
  bool refused = false;
  // The socket can take bytes until the shell has exited, so early sends may succeed; the bound
  // ends the loop if none is refused.
  for (int i = 0; i < 1000000 && !refused; ++i) refused = !ports.Send(1, 'x');
  EXPECT_TRUE(refused);
}

// Without its variable a port writes a file of its name in the working
// directory; a variable set empty leaves the port without a device; one
// naming a file sends the port there.
TEST(PortsFromEnvironment, DefaultFilesEmptyVariablesAndPaths) {
  testing_support::PortEnvironment environment;
  {
    DevicePrinterPorts ports = DevicePrinterPorts::FromEnvironment();
    for (int port = 1; port <= kPrinterPortCount; ++port) {
      const std::string job = "job " + std::to_string(port) + "\r\n";
      for (char ch : job) EXPECT_TRUE(ports.Send(port, static_cast<unsigned char>(ch))) << port;
      EXPECT_TRUE(ports.EndJob(port));
    }
    // A second job is appended, as a printer prints it after the first.
    EXPECT_TRUE(ports.Send(1, 'x'));
    EXPECT_TRUE(ports.EndJob(1));
  }
  EXPECT_EQ(environment.Content("LPT1.PRN"), "job 1\r\nx");
  EXPECT_EQ(environment.Content("LPT2.PRN"), "job 2\r\n");
  EXPECT_EQ(environment.Content("COM1.PRN"), "job 3\r\n");
  EXPECT_EQ(environment.Content("COM2.PRN"), "job 4\r\n");

  environment.Set(1, "");
  environment.Set(3, (environment.Directory() / "serial").string());
  DevicePrinterPorts ports = DevicePrinterPorts::FromEnvironment();
  EXPECT_FALSE(ports.Send(1, 'a'));
  EXPECT_TRUE(ports.Send(3, 'c'));
  EXPECT_TRUE(ports.EndJob(3));
  EXPECT_EQ(environment.Content("serial"), "c");
  EXPECT_EQ(environment.Content("LPT1.PRN"), "job 1\r\nx");
  EXPECT_EQ(environment.Content("COM1.PRN"), "job 3\r\n");
}

TEST(MemoryPorts, RecordsAndTimesOut) {
  MemoryPrinterPorts ports;
  // With a limit of 1, 'a' is taken at size 0 and 'b' is refused at size 1.
  ports.TimeOutAfter(2, 1);
  EXPECT_TRUE(ports.Send(2, 'a'));
  EXPECT_FALSE(ports.Send(2, 'b'));
  EXPECT_TRUE(ports.Send(4, 'c'));
  EXPECT_FALSE(ports.Send(5, 'c'));
  EXPECT_EQ(ports.Received(2), "a");
  EXPECT_EQ(ports.Received(4), "c");
}

}  // namespace
}  // namespace platform
