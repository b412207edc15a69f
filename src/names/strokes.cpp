#include "names/strokes.h"

#include "base/content.h"
#include "base/errors.h"
#include "base/text.h"

namespace hm {

namespace {

// The character stands for itself inside the like pattern: a % or _ in a
// name is a character like any other, not a wildcard.
std::string likeLiteral(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '%' || c == '_' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

// A name part split by GBK bytes: a one-character part is looked up whole,
// a two-character part as bytes 1-2 and bytes 3-4.
struct NamePart {
  bool twoCharacters;
  std::string first;
  std::string second;  // empty for a one-character part
};

NamePart splitPart(std::string_view part) {
  if (GbkLength(part) <= 2) return {false, std::string(part), {}};
  return {true, GbkSlice(part, 1, 2), GbkSlice(part, 3, 2)};
}

int partStrokes(const NamePart& p) {
  return p.twoCharacters ? StrokeCount(p.first) + StrokeCount(p.second) : StrokeCount(p.first);
}

// The grid number of the surname (天格) or of the given name (地格): a
// one-character part borrows one stroke, as the tradition counts.
int ownGrid(const NamePart& p) {
  return p.twoCharacters ? partStrokes(p) : StrokeCount(p.first) + 1;
}

int personGrid(const NamePart& surname, const NamePart& given) {
  const std::string& last = surname.twoCharacters ? surname.second : surname.first;
  return StrokeCount(last) + StrokeCount(given.first);
}

}  // namespace

int StrokeCount(std::string_view character) {
  if (character.empty() || !IsGbkEncodable(character) || character.find('?') != std::string_view::npos) return 0;
  // The first row that lists the character decides; the store asks for no
  // order.
  ContentQuery q(ContentFile::MokFile, "select num from bihua where hanzi like ? escape '\\' limit 1",
                 {"%" + likeLiteral(character) + "%"});
  q.Open();
  if (q.IsEmpty()) return 0;
  // A stroke number is whole: "4.5" or "四" means the table is broken, and
  // the reading ends rather than count a wrong number.
  const std::string stored = q.Text(0);
  int strokes = 0;
  if (!TryToInt(stored, strokes)) throw StoreError("'" + stored + "' is not a valid integer value");
  return strokes;
}

int GridNumber(std::string_view surname, std::string_view givenName, GridKind kind) {
  const NamePart s = splitPart(surname);
  const NamePart g = splitPart(givenName);
  switch (kind) {
    case GridKind::Heaven:
      return ownGrid(s);
    case GridKind::Earth:
      return ownGrid(g);
    case GridKind::Person:
      return personGrid(s, g);
    case GridKind::Total:
      return partStrokes(s) + partStrokes(g);
    case GridKind::Outer:
      // A one-character surname and given name leave nothing outside the
      // person grid; the tradition gives them 2.
      if (GbkLength(surname) == 2 && GbkLength(givenName) == 2) return 2;
      return partStrokes(s) + partStrokes(g) - personGrid(s, g) + 1;
  }
  return 0;
}

int GridNumber(std::string_view surname, std::string_view givenName, int kind) {
  if (kind < 0 || kind > 4) return 0;
  return GridNumber(surname, givenName, static_cast<GridKind>(kind));
}

std::string ElementOfNumber(int number) {
  if (number < 0) return {};
  // 一二木, 三四火, 五六土, 七八金, 九十水: the last digit decides.
  static const char* const kByLastDigit[10] = {"水", "木", "木", "火", "火", "土", "土", "金", "金", "水"};
  return kByLastDigit[number % 10];
}

std::string ThreeTalents(int heaven, int person, int earth) {
  return ElementOfNumber(heaven) + ElementOfNumber(person) + ElementOfNumber(earth);
}

std::string ThreeTalentsOfName(std::string_view surname, std::string_view givenName) {
  return ThreeTalents(GridNumber(surname, givenName, GridKind::Heaven),
                      GridNumber(surname, givenName, GridKind::Person),
                      GridNumber(surname, givenName, GridKind::Earth));
}

}  // namespace hm
