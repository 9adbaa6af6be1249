/*
 * Starts a program with its output and errors going into one pipe, reads that to the end, and only
 * then waits for the program to exit.
 */
#include "bake/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>

#include "engine/base/error.h"

namespace kk::bake {
namespace {

// Returns zero or an error number.
int Spawn(const std::vector<std::string>& arguments, int output, pid_t& child) {
  std::vector<char*> argv;
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // The pipe's own ends close as the program starts, but these copies stay open in it.
  posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
  const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return error;
}

std::string ReadToEnd(int input) {
  std::string text;
  char buffer[4096];
  for (ssize_t count; (count = read(input, buffer, sizeof buffer)) > 0;) text.append(buffer, count);
  return text;
}

}  // namespace

std::string Run(const std::vector<std::string>& arguments) {
  const std::string& program = arguments.at(0);
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) Fail("cannot make a pipe to {}", program);
  pid_t child = 0;
  const int error = Spawn(arguments, ends[1], child);
  // While this end is open here, reading would never come to an end.
  close(ends[1]);
  // Comes before the waiting, because a program that fills the pipe stops until someone reads.
  std::string output = ReadToEnd(ends[0]);
  close(ends[0]);
  if (error) Fail("cannot run {}: {}", program, std::generic_category().message(error));

  int status = 0;
  // The status is also nonzero when a signal ended the program.
  if (waitpid(child, &status, 0) != child || status != 0) {
    output.erase(output.find_last_not_of('\n') + 1);
    Fail("{} failed: {}", program, output);
  }
  return output;
}

}  // namespace kk::bake
