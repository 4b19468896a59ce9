#include "platform/printer_ports.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace platform {
namespace {

class DevicePorts : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/printer_ports_XXXXXX";
    dir_ = ::mkdtemp(pattern);
  }
  void TearDown() override {
    ::unlink((dir_ + "/lpt1").c_str());
    ::unlink((dir_ + "/fifo").c_str());
    ::rmdir(dir_.c_str());
  }
  std::string dir_;
};

TEST_F(DevicePorts, PortWithoutDeviceTimesOutAtOnce) {
  DevicePrinterPorts ports;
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
  DevicePrinterPorts ports({"", "", fifo, dir_ + "/missing/dir"});
  EXPECT_FALSE(ports.Send(3, 'A'));
  EXPECT_FALSE(ports.Send(4, 'A'));
}

TEST_F(DevicePorts, CommandGetsEachJobOnItsInput) {
  const std::string file = dir_ + "/lpt1";
  DevicePrinterPorts ports({"|cat >> " + file, "|cat > /dev/null; exit 3", "", ""});
  for (const char* job : {"one ", "two"}) {
    for (const char* ch = job; *ch != '\0'; ++ch) EXPECT_TRUE(ports.Send(1, *ch));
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
  for (int i = 0; i < 1000000 && !refused; ++i) refused = !ports.Send(1, 'x');
  EXPECT_TRUE(refused);
}

TEST(MemoryPorts, RecordsAndTimesOut) {
  MemoryPrinterPorts ports;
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
