// Json to text and back. The only source that sees the JSON library, which is slow to compile.

#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/json.h"
#include "engine/core/text.h"

namespace pebblor {
namespace {

/// Builds a value from the parser's events, with a stack of the containers that are still open.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  // The finished root value, set once no container is open any more. Meaningful only after Read
  // returns true.
  Json result;
  std::string failure;

  bool Read(std::string_view text) {
    // Strict parsing makes anything but comments and blanks after the first value an error.
    return nlohmann::json::sax_parse(text, this, nlohmann::json::input_format_t::json, /*strict=*/true,
                                     /*ignore_comments=*/true);
  }

  bool null() override { return Place(Json()); }
  bool boolean(bool value) override { return Place(value); }
  bool number_integer(number_integer_t value) override { return Place(value); }
  bool number_unsigned(number_unsigned_t value) override {
    // Numbers up to 9223372036854775807 stay whole; 9223372036854775808 no longer fits an Int64
    // and becomes a double, which may lose its last digits.
    return std::in_range<std::int64_t>(value) ? Place(value) : Place(static_cast<double>(value));
  }
  bool number_float(number_float_t value, const string_t&) override { return Place(value); }
  bool string(string_t& value) override { return Place(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(Json::Object()); }
  bool start_array(std::size_t) override { return Open(Json::Array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(string_t& name) override {
    // The name waits in the object's own entry until Place takes it, so containers nested in its
    // value cannot disturb it.
    open.back().key = name;
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
    const std::string_view message = error.what();
    // The library's messages open with a bracketed error id, which is cut off here. Without a
    // bracket, find gives npos, which plus 1 wraps to 0 and keeps the whole message.
    failure = Trim(message.substr(message.find(']') + 1));
    return false;
  }

 private:
  /// A container that is still open. An object's members are gathered first, and indexed together as it closes.
  struct OpenContainer {
    // An array is filled in place. For an object this only marks the kind, while its contents wait
    // in members.
    Json container;
    std::string key;
    std::vector<Json::Member> members;
  };

  bool Open(Json container) {
    // Checked before pushing, so the stack never exceeds kMaxDepth. Returning false makes the
    // parser stop.
    if (open.size() == Json::kMaxDepth) {
      failure = "nested too deeply";
      return false;
    }
    open.push_back({std::move(container), "", {}});
    return true;
  }

  bool Close() {
    OpenContainer& closing = open.back();
    // The contents must be moved out before pop_back destroys the entry. Place then finds the
    // parent on top of the stack, or none if this was the root.
    Json container =
        closing.container.IsObject() ? Json::ObjectOf(std::move(closing.members)) : std::move(closing.container);
    open.pop_back();
    return Place(std::move(container));
  }

  // Returns true in every case, so that the event handlers can pass it on as the parser's signal
  // to continue.
  bool Place(Json value) {
    if (open.empty()) {
      result = std::move(value);
    } else if (OpenContainer& innermost = open.back(); innermost.container.IsArray()) {
      innermost.container.Add(std::move(value));
    } else {
      innermost.members.push_back({std::move(innermost.key), std::move(value)});
    }
    return true;
  }

  std::vector<OpenContainer> open;
};

class Writer {
 public:
  explicit Writer(int indent) : indent(indent) {}

  std::string text;

  // Recurses through WriteList, where overloading picks this method for array items and the
  // private one for object members. The depth counts the containers around the value.
  void Write(const Json& value, int depth) {
    switch (value.GetType()) {
      case Json::Type::Null: return Put("null");
      case Json::Type::Bool: return Put(value.AsBool() ? "true" : "false");
      case Json::Type::Integer: return Put(ToText(value.AsInt64()));
      case Json::Type::Float: return WriteFloat(value.AsDouble());
      case Json::Type::Text: return WriteText(value.AsText());
      case Json::Type::Array: return WriteList('[', value.Items(), ']', depth);
      case Json::Type::Object: return WriteList('{', value.Members(), '}', depth);
    }
  }

 private:
  void Write(const Json::Member& member, int depth) {
    WriteText(member.key);
    Put(indent > 0 ? ": " : ":");
    Write(member.value, depth);
  }

  template <class Element>
  void WriteList(char opening, const std::vector<Element>& elements, char closing, int depth) {
    text += opening;
    for (const Element& element : elements) {
      // The elements lie in one vector, so an address tells the first one apart without a counter.
      if (&element != &elements.front()) text += ',';
      StartLine(depth + 1);
      Write(element, depth + 1);
    }
    // An empty container stays on one line, as "[]". Otherwise the closing bracket lines up with
    // the line that opened it.
    if (!elements.empty()) StartLine(depth);
    text += closing;
  }

  void WriteFloat(double value) {
    const std::string digits = ToText(value);
    // JSON has no infinities; as texts they still read back as numbers.
    if (!std::isfinite(value)) return WriteText(digits);
    Put(digits);
    // Keeps the type across a round trip: 3.0 may come out as "3", which would read back as an
    // integer.
    if (digits.find_first_of(".e") == std::string::npos) Put(".0");
  }

  void WriteText(std::string_view value) {
    text += '"';
    for (std::size_t offset = 0; offset < value.size();) {
      // NextCodePoint moves the offset on, which is why the loop has no step of its own.
      const char32_t c = NextCodePoint(value, offset);
      if (c == '\n') {
        Put("\\n");
      } else if (c < ' ') {
        Put(fmt::format("\\u{:04x}", static_cast<int>(c)));
      } else {
        if (c == '"' || c == '\\') text += '\\';
        AppendUtf8(text, c);
      }
    }
    text += '"';
  }

  void StartLine(int depth) {
    if (indent > 0) text.append("\n").append(static_cast<std::size_t>(indent) * depth, ' ');
  }

  void Put(std::string_view piece) { text += piece; }

  int indent;
};

}  // namespace

Json Json::Parse(std::string_view text) {
  Builder builder;
  if (!builder.Read(text)) throw Error("Bad JSON: " + builder.failure);
  // A member of a local is not moved implicitly on return, so without std::move the whole tree
  // would be copied.
  return std::move(builder.result);
}

std::optional<Json> Json::TryParse(std::string_view text) {
  Builder builder;
  if (!builder.Read(text)) return std::nullopt;
  return std::move(builder.result);
}

std::string Json::Dump(int indent) const {
  Writer writer(indent);
  writer.Write(*this, 0);
  return std::move(writer.text);
}

}  // namespace pebblor
