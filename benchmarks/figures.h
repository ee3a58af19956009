#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Taking figures and printing them. Times are in seconds.

using Work = std::function<void()>;
/// Does some work once and answers the time of the part that counts.
using Trial = std::function<double()>;

/// Processor time of this thread, which other programs on the machine disturb least.
double ProcessorTime(const Work& work);
/// For work that waits for files, threads or other programs.
double ElapsedTime(const Work& work);
/// Throws unless the command succeeds.
void Shell(const std::string& command);
/// Throws, with what should have been the case.
void Require(bool condition, std::string_view expectation);

double Percentile(std::vector<double> values, int percent);

struct Comparison {
  double time = 0;
  double yardstick = 0;
};

/// Runs the two in turn, so that they meet the same conditions, and answers the median of each.
Comparison Compare(int rounds, const Trial& ours, const Trial& yardstick);

std::string TimeText(double seconds);

void PrintHeading();
void PrintRow(std::string_view work, std::string_view figure, std::string_view yardstick,
              std::string_view bound, bool isMet);
/// A time that may be `factor` times its yardstick.
void PrintRatio(std::string_view work, Comparison times, std::string_view yardstick, double factor);
