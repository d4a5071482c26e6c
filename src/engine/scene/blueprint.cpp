/*
 * Turns scene XML into blueprints in two passes. Parser makes Elements that remember their file
 * and line; Expander then walks them in document order and resolves includes, styles, templates
 * and $names until plain blueprints are left. One Expander serves a whole read, so the files it
 * pulls in share their definitions, and a definition counts only from where the walk has reached
 * it. An element's own attributes overrule its styles, and these overrule its template's.
 */
#include "engine/scene/blueprint.h"

#include <algorithm>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <set>

#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "engine/scene/fields.h"

namespace quillon {
namespace {

using Attributes = std::vector<Blueprint::Attribute>;
using Names = std::map<std::string, std::string, std::less<>>;

// Each template use and each include adds one level; plain nesting of elements adds none. This is
// what ends a template that uses itself.
constexpr int kDeepestNesting = 100;

// An element as it stands in its file.
struct Element {
  std::string type;
  std::string source;
  Attributes attributes;
  std::vector<Element> children;
};

template <class... Args>
[[noreturn]] void FailAt(const Element& element, fmt::format_string<Args...> format, Args&&... args) {
  // Formatted first and passed on as an argument, so braces quoted from a scene file are not read
  // as placeholders.
  Fail("{}: {}", element.source, fmt::format(format, std::forward<Args>(args)...));
}

// Removes what it returns, so that attributes meant for the expander, such as "style" and "use",
// do not reach the blueprint.
std::optional<std::string> Take(Attributes& attributes, std::string_view name) {
  const auto found = std::ranges::find(attributes, name, &Blueprint::Attribute::name);
  if (found == attributes.end()) return std::nullopt;
  std::string value = std::move(found->value);
  attributes.erase(found);
  return value;
}

std::string Require(const Element& element, Attributes& attributes, std::string_view name) {
  auto value = Take(attributes, name);
  if (!value) FailAt(element, "<{}> needs the attribute \"{}\"", element.type, name);
  return *value;
}

// Later attributes win, and are applied later: "size" on an element overrules "fill" in its style.
void Overlay(Attributes& base, const Attributes& over) {
  // Over size=1 fill=2, an overlay of size=3 leaves fill=2 size=3: the old entry goes, and the new
  // one joins the end.
  for (const auto& attribute : over) {
    Take(base, attribute.name);
    base.push_back(attribute);
  }
}

class Parser {
 public:
  Parser(std::string file, std::string_view xml) : file_(std::move(file)), xml_(xml) {}

  Element Parse() {
    pugi::xml_document document;
    const auto result = document.load_buffer(xml_.data(), xml_.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) Fail("{}: {}", Source(result.offset), result.description());
    return Convert(document);
  }

 private:
  // Offsets come in rising order, so the lines are counted once.
  std::string Source(ptrdiff_t offset) {
    // Stops at the end of the text, so an offset beyond it gives the last line.
    for (; counted_ < std::min(offset, std::ssize(xml_)); ++counted_) line_ += xml_[counted_] == '\n';
    return fmt::format("{}:{}", file_, line_);
  }

  Element Convert(const pugi::xml_node& node) {
    // The source is taken before the children are converted, which keeps the offsets rising.
    Element element{.type = node.name(), .source = Source(node.offset_debug())};
    for (const auto& attribute : node.attributes()) element.attributes.push_back({attribute.name(), attribute.value()});
    for (const auto& child : node.children()) {
      // The default parse already drops comments and text that is only white space, so what fails
      // here is real text or CDATA.
      if (child.type() != pugi::node_element) FailAt(element, "<{}> holds stray text", element.type);
      element.children.push_back(Convert(child));
    }
    return element;
  }

  std::string file_;
  std::string_view xml_;
  ptrdiff_t counted_ = 0;
  int line_ = 1;
};

class Expander {
 public:
  Blueprints ExpandFile(const std::string& file, const std::string& includedAt, int depth) {
    const auto xml = ReadResource("scenes/" + file);
    if (!xml) Fail("{}there is no scene file \"{}\"", includedAt, file);
    return ExpandText(file, *xml, depth);
  }

  Blueprints ExpandText(const std::string& file, std::string_view xml, int depth) {
    // The new scope has neither parameters nor a slot, so a file included inside a template sees
    // nothing of that template but its depth.
    return ExpandAll(Parser(file, xml).Parse().children, {.depth = depth + 1});
  }

 private:
  struct Scope {
    Names parameters;
    Blueprints* slot = nullptr;  // the children that the template's user gave, until a <Slot/> takes them
    int depth = 0;
  };

  Blueprints ExpandAll(const std::vector<Element>& elements, const Scope& scope) {
    Blueprints all;
    for (const Element& element : elements) {
      if (scope.depth > kDeepestNesting) FailAt(element, "templates or includes nest without end");
      for (auto& blueprint : Expand(element, scope)) all.push_back(std::move(blueprint));
    }
    return all;
  }

  Blueprints Expand(const Element& element, const Scope& scope) {
    // A scene adds no blueprint of its own; its children join the list around it.
    if (element.type == "Scene") return ExpandAll(element.children, scope);
    // Emptying the slot means that a second <Slot/> in the same template gets nothing.
    if (element.type == "Slot") return scope.slot ? std::exchange(*scope.slot, {}) : Blueprints{};
    if (element.type == "Style" || element.type == "Template" || element.type == "Constants") {
      Define(element);
      return {};
    }
    // Comes before styles and templates are looked up, so "style", "use" and "file" may themselves
    // hold a $name.
    Attributes attributes = Substitute(element, element.attributes, scope);
    if (element.type == "Include") {
      const std::string file = Require(element, attributes, "file");
      // A later include of the same name yields nothing, so two files can both include one file of
      // styles without defining them twice.
      if (!included_.insert(file).second) return {};
      return ExpandFile(file, element.source + ": ", scope.depth);
    }
    auto blueprint = std::make_shared<Blueprint>();
    blueprint->type = element.type;
    blueprint->source = element.source;
    blueprint->name = Take(attributes, "name").value_or("");
    // Expanded in the scope in which they were written, before the element's own template takes
    // them: a <Slot/> among them means the surrounding template's.
    blueprint->children = ExpandAll(element.children, scope);
    ApplyStyles(element, attributes);
    ApplyTemplate(element, attributes, blueprint->children, scope.depth + 1);
    blueprint->attributes = std::move(attributes);
    return {std::move(blueprint)};
  }

  void Define(Element element) {
    if (element.type == "Constants") {
      // The whole list is substituted before any of it is stored, so b="$a" cannot see an a first
      // set in the same element. A repeated constant replaces the earlier one.
      for (auto& [name, value] : Substitute(element, element.attributes, {})) constants_[name] = value;
      return;
    }
    const std::string name = Require(element, element.attributes, "name");
    auto& definitions = element.type == "Style" ? styles_ : templates_;
    if (const auto known = definitions.find(name); known != definitions.end()) {
      FailAt(element, "\"{}\" is already defined at {}", name, known->second.source);
    }
    if (element.type == "Style") {
      // Styles are resolved here, once, with constants alone. A template's body stays as written,
      // since its parameters are known only at each use.
      element.attributes = Substitute(element, element.attributes, {});
      ApplyStyles(element, element.attributes);
    }
    definitions.emplace(name, std::move(element));
  }

  void ApplyStyles(const Element& element, Attributes& attributes) const {
    const auto names = Take(attributes, "style");
    if (!names) return;
    Attributes styled;
    for (const std::string_view name : SplitWords(*names)) {
      const auto style = styles_.find(name);
      if (style == styles_.end()) FailAt(element, "there is no style \"{}\"", name);
      Overlay(styled, style->second.attributes);
    }
    Overlay(styled, attributes);
    attributes = std::move(styled);
  }

  void ApplyTemplate(const Element& element, Attributes& attributes, Blueprints& children, int depth) {
    const auto name = Take(attributes, "use");
    if (!name) return;
    const auto found = templates_.find(*name);
    if (found == templates_.end()) FailAt(element, "there is no template \"{}\"", *name);
    if (depth > kDeepestNesting) FailAt(element, "templates nest without end");
    // Stays valid even if expanding the body defines more templates, as a map does not move its
    // entries.
    const Element& definition = found->second;

    // params="title width=1008": each is taken from the user's attributes, or has the default after "=".
    Attributes defaults = definition.attributes;
    Scope scope{.slot = &children, .depth = depth};
    const std::string declared = Take(defaults, "params").value_or("");
    for (const std::string_view parameter : SplitWords(declared)) {
      const size_t equals = parameter.find('=');
      const std::string key(parameter.substr(0, equals));
      // With title="Hi" alone, "title width=1008" gives title Hi and width 1008. Taken parameters
      // do not become attributes of the node. A default sees constants but no other parameters,
      // and is substituted even when the user overrides it.
      scope.parameters[key] =
          equals == std::string_view::npos
              ? Require(element, attributes, key)
              : Take(attributes, key).value_or(Substitute(definition, parameter.substr(equals + 1), {}));
    }

    Blueprints all = ExpandAll(definition.children, scope);
    // Children that no <Slot/> took follow the template's own; if one did, this adds nothing.
    all.insert(all.end(), children.begin(), children.end());
    children = std::move(all);

    defaults = Substitute(definition, defaults, scope);
    ApplyStyles(definition, defaults);
    Overlay(defaults, attributes);
    attributes = std::move(defaults);
    // The template's attributes may carry a "use" of their own. That template then gets the merged
    // attributes as its user's, and the children gathered so far for its slot.
    ApplyTemplate(element, attributes, children, depth + 1);
  }

  // "$name" stands for a parameter of the template, or else for a constant.
  std::string Substitute(const Element& element, std::string_view text, const Scope& scope) const {
    std::string result;
    for (size_t mark = text.find('$'); mark != std::string_view::npos; mark = text.find('$')) {
      result += text.substr(0, mark);
      text.remove_prefix(mark + 1);
      const auto end = std::ranges::find_if(text, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
      const std::string_view name(text.begin(), end);
      text.remove_prefix(name.size());
      // A parameter hides a constant of the same name. Names run as far as they can: "$width-4"
      // reads width, but "$width_4" reads width_4. Inserted values are not scanned again.
      const Names& names = scope.parameters.contains(name) ? scope.parameters : constants_;
      const auto value = names.find(name);
      if (value == names.end()) FailAt(element, "there is no parameter or constant \"${}\"", name);
      result += value->second;
    }
    return result += text;
  }

  Attributes Substitute(const Element& element, Attributes attributes, const Scope& scope) const {
    for (auto& attribute : attributes) attribute.value = Substitute(element, attribute.value, scope);
    return attributes;
  }

  Names constants_;
  std::map<std::string, Element, std::less<>> styles_;
  std::map<std::string, Element, std::less<>> templates_;
  std::set<std::string> included_;
};

}  // namespace

// A fresh Expander for each read, so no definitions carry over to the next.
Blueprints ReadSceneFile(const std::string& file) { return Expander().ExpandFile(file, "", 0); }

Blueprints ReadSceneText(std::string_view xml) { return Expander().ExpandText("text", xml, 0); }

}  // namespace quillon
