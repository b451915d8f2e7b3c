/*
 * Gives a test a folder of its own under the system's temporary directory. The process id in its
 * name keeps parallel test programs apart, and a counter shared by the whole program separates
 * folders within one. The paths handed out are good only while the object lives.
 */
#pragma once
// A fresh folder for files a test writes, removed with the test.
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace korvel::testing {

class TempFolder {
  public:
    TempFolder() {
        static int made = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("korvel-platform-" + std::to_string(getpid()) + "-" + std::to_string(++made));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        // With an error code a failed removal is ignored; an exception leaving a destructor would
        // end the program.
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::filesystem::path file(const std::string& name) const { return path_ / name; }
    std::string write(const std::string& name, const std::string& bytes) const {
        std::ofstream(file(name), std::ios::binary) << bytes;
        return file(name).string();
    }

  private:
    std::filesystem::path path_;
};

}  // namespace korvel::testing
