// The practitioner's chart as text: the lines `hengmu-cli chart` prints and
// the window copies, and one JSON object for other programs.
#pragma once

#include <string>
#include <vector>

#include "paipan/chart.h"

namespace hm::paipan {

std::vector<std::string> PaipanLines(const PaipanChart& chart);
std::string PaipanJson(const PaipanChart& chart);

// 小寒 2024-01-06 04:49:18: the 24 terms of a year in Beijing time.
std::vector<std::string> SolarTermLines(int year);

}  // namespace hm::paipan
