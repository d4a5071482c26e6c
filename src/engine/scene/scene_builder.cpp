/*
 * Builds a node tree from blueprints and hangs it under a parent. Build has MakeNode go down the
 * blueprints, and for each element Configure attaches the behaviour, which takes its attributes
 * through AttributeFields; what it leaves must be found in kNodeAttributes. Links only gather in
 * links_ and run after the last node is made, so they may point at nodes further down the file.
 * The parent passes for hidden until then, and a failure on the way removes the new nodes again.
 */
#include "engine/scene/scene_builder.h"

#include <algorithm>
#include <map>

#include "engine/scene/fields.h"
#include "engine/scene/stage.h"

namespace quillon {
namespace {

using Setter = void (*)(Node&, std::string_view);

// The member is a template argument, so each instance is a plain function whose address fits into
// the table of setters.
template <auto Member>
void SetOnNode(Node& node, std::string_view text) {
  ParseValue(text, node.*Member);
}

template <auto Member>
void SetOnBox(Node& node, std::string_view text) {
  ParseValue(text, node.EditBox().*Member);
}

template <class T>
T Parsed(std::string_view text) {
  T value{};
  ParseValue(text, value);
  return value;
}

// A number, "fit" or "fill".
template <int Axis>
void SetExtent(Node& node, std::string_view text) {
  // Both flags are written each time, so the last attribute for an axis wins: after "fit", a width
  // of 200 clears the flag and sets the size. A word leaves the old size in place.
  Box& box = node.EditBox();
  box.fits[Axis] = text == "fit";
  box.fills[Axis] = text == "fill";
  if (!box.fits[Axis] && !box.fills[Axis]) ParseValue(text, box.size[Axis]);
}

void SetSize(Node& node, std::string_view text) {
  const auto words = SplitWords(text);
  // A single word is both front and back and so serves both axes: "fill" fills both, while "300
  // fit" is 300 wide and as high as its content.
  if (words.empty() || words.size() > 2) Fail("\"{}\" is no width and height", text);
  SetExtent<0>(node, words.front());
  SetExtent<1>(node, words.back());
}

// The value is the margin, not a size. Attributes apply in the order of the file, so a width that
// follows takes the horizontal axis back from the fill.
void SetFill(Node& node, std::string_view text) {
  SetSize(node, "fill");
  SetOnBox<&Box::margin>(node, text);
}

void SetFlow(Node& node, std::string_view text) {
  static const std::map<std::string_view, Flow> kFlows = {
      {"none", Flow::None}, {"row", Flow::Row}, {"column", Flow::Column}, {"grid", Flow::Grid}};
  if (!kFlows.contains(text)) Fail("\"{}\" is not row, column or grid", text);
  node.EditBox().flow = kFlows.at(text);
}

void SetJustify(Node& node, std::string_view text) {
  if (text != "start" && text != "center" && text != "end") Fail("\"{}\" is not start, center or end", text);
  node.EditBox().justify = text == "start" ? 0 : text == "center" ? 0.5f : 1;
}

void SetPosition(Node& node, std::string_view text) {
  // Two numbers put the node at z 0, whatever z it had before; any other count is left to the
  // parser of Vec3.
  node.position = SplitWords(text).size() == 2 ? Vec3(Parsed<Vec2>(text), 0) : Parsed<Vec3>(text);
}

void SetScale(Node& node, std::string_view text) {
  // Depth keeps the factor 1 when only two numbers are given, as 0 would flatten the node.
  node.scale = SplitWords(text).size() == 2 ? Vec3(Parsed<Vec2>(text), 1) : Parsed<Vec3>(text);
}

void SetRotation(Node& node, std::string_view text) {
  // A lone number turns about z, that is, within the plane of the canvas.
  node.rotation = SplitWords(text).size() == 1 ? Vec3(0, 0, Parsed<float>(text)) : Parsed<Vec3>(text);
}

// Attributes that a named element may carry whatever its type. Configure comes here only for those
// that the behaviour did not take, so a behaviour's own field hides an entry of the same name. The
// number of columns is raised to at least 1, so "0" gives one column.
const std::map<std::string_view, Setter> kNodeAttributes = {
    {"active", [](Node& node, std::string_view text) { node.SetActive(Parsed<bool>(text)); }},
    {"at", SetPosition},
    {"scale", SetScale},
    {"rotation", SetRotation},
    {"origin", [](Node& node, std::string_view text) { node.origin = ParseAnchor(text); }},
    {"tint", SetOnNode<&Node::tint>},
    {"opacity", [](Node& node, std::string_view text) { ParseValue(text, node.tint.a); }},
    {"layer", SetOnNode<&Node::layer>},
    {"clips", SetOnNode<&Node::clips>},
    {"blocks", SetOnNode<&Node::blocks>},
    {"size", SetSize},
    {"width", SetExtent<0>},
    {"height", SetExtent<1>},
    {"fill", SetFill},
    {"margin", SetOnBox<&Box::margin>},
    {"minSize", SetOnBox<&Box::minSize>},
    {"maxWidth", [](Node& node, std::string_view text) { ParseValue(text, node.EditBox().maxSize.x); }},
    {"maxHeight", [](Node& node, std::string_view text) { ParseValue(text, node.EditBox().maxSize.y); }},
    {"anchor", [](Node& node, std::string_view text) { node.EditBox().anchor = ParseAnchor(text); }},
    {"pivot", [](Node& node, std::string_view text) { node.EditBox().pivot = ParseAnchor(text); }},
    {"grow", SetOnBox<&Box::grow>},
    {"floating", SetOnBox<&Box::floating>},
    {"layout", SetFlow},
    {"padding", SetOnBox<&Box::padding>},
    {"gap", SetOnBox<&Box::gap>},
    {"justify", SetJustify},
    {"columns", [](Node& node, std::string_view text) { node.EditBox().columns = std::max(1, Parsed<int>(text)); }},
};

// Runs one setter and puts the element's source and the attribute in front of its error, so that
// the message leads to the place in the scene file.
void Apply(const Blueprint& blueprint, const Blueprint::Attribute& attribute, const auto& apply) {
  try {
    apply();
  } catch (const std::exception& error) {
    Fail("{}: {}=\"{}\": {}", blueprint.source, attribute.name, attribute.value, error.what());
  }
}

// Hands a behaviour the attributes that it asks for, and strikes them off.
class AttributeFields : public Fields {
 public:
  // All four are kept as references: `unused` belongs to the running Configure and `links` to the
  // builder, so this object must not outlive that call.
  AttributeFields(const Blueprint& blueprint, Node& node, std::vector<const Blueprint::Attribute*>& unused,
                  std::vector<std::function<void()>>& links)
      : blueprint_(blueprint), node_(node), unused_(unused), links_(links) {}

  // Takes the value at once. Without the attribute `take` is not called, and the field keeps its
  // default.
  void Custom(std::string_view name, const std::function<void(std::string_view)>& take) override {
    if (const auto* attribute = Use(name)) Apply(blueprint_, *attribute, [&] { take(attribute->value); });
  }

  void Link(std::string_view name, std::function<void(Node&, std::string_view)> take) override {
    // The attribute is struck off before the check for an empty value; otherwise Configure would
    // reject an empty link as unknown.
    const auto* attribute = Use(name);
    if (!attribute || attribute->value.empty()) return;
    // This object is gone when the link runs, so the closure refers to the blueprint and node
    // themselves and not to `this`. The attribute lives in the blueprint, which the caller's span
    // holds until Build returns.
    links_.emplace_back([&blueprint = blueprint_, &node = node_, attribute, take = std::move(take)] {
      Apply(blueprint, *attribute, [&] { take(node, attribute->value); });
    });
  }

  // Takes no attribute, so one with an action's name stays in `unused` and is looked up among the
  // node's own.
  void Action(std::string_view, std::function<void()>) override {}

 private:
  const Blueprint::Attribute* Use(std::string_view name) {
    const auto found = std::ranges::find(unused_, name, &Blueprint::Attribute::name);
    if (found == unused_.end()) return nullptr;
    const auto* attribute = *found;
    // Erasing keeps the others in file order, which decides which of two setters for the same
    // value wins.
    unused_.erase(found);
    return attribute;
  }

  const Blueprint& blueprint_;
  Node& node_;
  std::vector<const Blueprint::Attribute*>& unused_;
  std::vector<std::function<void()>>& links_;
};

}  // namespace

Node& SceneBuilder::Build(std::span<const std::shared_ptr<const Blueprint>> blueprints, Node& parent) {
  if (blueprints.empty()) Fail("The scene has no node");
  SceneBuilder builder;
  // New nodes are appended, so everything from this index on belongs to this build; both the
  // clean-up and the showing rely on it.
  const size_t first = parent.children_.size();
  const bool parentShown = std::exchange(parent.shown_, false);
  try {
    for (const auto& blueprint : blueprints) builder.MakeNode(blueprint, parent);
    for (const auto& link : builder.links_) link();
  } catch (...) {
    parent.children_.resize(first);
    parent.shown_ = parentShown;
    throw;
  }
  parent.shown_ = parentShown;

  // Refers to the node and not to its slot, so it stays valid if a callback below adds children
  // and the vector grows.
  Node& made = *parent.children_[first];
  // Two passes: all new nodes are marked first, and only then are behaviours notified, so the
  // first callback already finds the whole tree marked.
  std::vector<Handle<Behaviour>> shown;
  for (size_t i = first; i < parent.children_.size(); ++i) {
    parent.children_[i]->MarkShown(parentShown && parent.children_[i]->active_, shown);
  }
  for (const auto& behaviour : shown) Node::Notify(*behaviour);
  return made;
}

// A child that is named, or is a plain Node, becomes a node of its own; an unnamed one without
// children adds its behaviour to this node. An unnamed Node fails at the first check of the nested
// call.
Node& SceneBuilder::MakeNode(const std::shared_ptr<const Blueprint>& blueprint, Node& parent) {
  if (blueprint->name.empty()) Fail("{}: <{}> needs a name here", blueprint->source, blueprint->type);
  Node& node = parent.AddChild(blueprint->name);
  node.blueprint_ = blueprint;
  Configure(*blueprint, node);
  for (const auto& child : blueprint->children) {
    if (!child->name.empty() || child->type == "Node") {
      MakeNode(child, node);
    } else if (child->children.empty()) {
      Configure(*child, node);
    } else {
      Fail("{}: <{}> has children, so it needs a name", child->source, child->type);
    }
  }
  return node;
}

// Serves both a node's own element and the unnamed elements inside it; an empty blueprint name
// tells the second kind.
void SceneBuilder::Configure(const Blueprint& blueprint, Node& node) {
  std::vector<const Blueprint::Attribute*> unused;
  for (const auto& attribute : blueprint.attributes) unused.push_back(&attribute);

  if (blueprint.type != "Node") {
    auto made = Stage::Current().registry.Make(blueprint.type);
    if (!made) Fail("{}: there is no element <{}>", blueprint.source, blueprint.type);
    Behaviour& behaviour = node.Attach(std::move(made));
    // Only the node's own element sets this default, on both axes at once. It comes before the
    // attributes, so that a width or size in the file overrides it.
    if (!blueprint.name.empty()) node.box_.fits = glm::bvec2(behaviour.PreferredWidth().has_value());
    AttributeFields fields(blueprint, node, unused, links_);
    behaviour.Describe(fields);
  }

  for (const auto* attribute : unused) {
    const auto setter = kNodeAttributes.find(attribute->name);
    // An unnamed element may set only what its behaviour described; the node's attributes belong
    // to the element that named it.
    if (setter == kNodeAttributes.end() || blueprint.name.empty()) {
      Fail("{}: <{}> has no attribute \"{}\"", blueprint.source, blueprint.type, attribute->name);
    }
    Apply(blueprint, *attribute, [&] { setter->second(node, attribute->value); });
  }
}

}  // namespace quillon
