/*
 * Wraps a JSON content file so that every failed read throws a ContentError naming the file and
 * the entry. A SceneData is a view: it shares the whole document, points at one node in it and
 * carries that node's path. at() steps down to a child view, and the typed readers check the
 * node's kind before converting it.
 */
#include "scenes/SceneData.h"

#include <cmath>
#include <fstream>

#include "platform/Engine.h"

namespace tw {

SceneData SceneData::load(const std::string& rel) {
    std::string path = Engine::get().assetPath(rel);
    if (path.empty()) throw ContentError("Missing content file " + rel);
    std::ifstream in(path);
    // Parsing without exceptions marks bad input as discarded, so it is reported as a
    // ContentError; a file that cannot be opened ends the same way.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded()) throw ContentError("Content file " + rel + " is not valid JSON");
    return SceneData(std::move(j), rel, "");
}

// node_ points into the document that doc_ keeps alive, so a child view stays valid after its
// parent is gone.
SceneData::SceneData(nlohmann::json j, std::string file, std::string path)
    : doc_(std::make_shared<const Document>(Document{std::move(j), std::move(file)})),
      node_(&doc_->root),
      path_(std::move(path)) {}

void SceneData::fail(const std::string& what) const { failAt(path_, what); }

void SceneData::failAt(const std::string& path, const std::string& what) const {
    throw ContentError("Content file " + doc_->file + ", entry \"" + (path.empty() ? "(top)" : path) + "\": " + what);
}

// Extends the path as it descends: key "pivot" under "parts.head" gives "parts.head.pivot", and
// index 1 below that adds "[1]".
SceneData SceneData::at(const std::string& key) const {
    std::string p = path_.empty() ? key : path_ + "." + key;
    if (!node_->is_object()) failAt(p, "is missing");
    auto it = node_->find(key);
    if (it == node_->end()) failAt(p, "is missing");
    return SceneData(doc_, &*it, std::move(p));
}

SceneData SceneData::at(size_t index) const {
    std::string p = path_ + "[" + std::to_string(index) + "]";
    if (!node_->is_array() || index >= node_->size()) failAt(p, "is missing");
    return SceneData(doc_, &(*node_)[index], std::move(p));
}

float SceneData::number() const {
    if (!node_->is_number()) fail("must be a number");
    double v = node_->get<double>();
    if (!std::isfinite(v)) fail("must be a finite number");
    return static_cast<float>(v);
}

// A number written as 3.0 is refused, because JSON stores it as floating point.
int SceneData::integer() const {
    if (!node_->is_number_integer()) fail("must be a whole number");
    return node_->get<int>();
}

bool SceneData::boolean() const {
    if (!node_->is_boolean()) fail("must be true or false");
    return node_->get<bool>();
}

std::string SceneData::string() const {
    if (!node_->is_string()) fail("must be a text");
    return node_->get<std::string>();
}

Vec2 SceneData::vec2() const {
    if (!node_->is_array() || node_->size() < 2) fail("must be [x, y]");
    return {at(0).number(), at(1).number()};
}

Vec3 SceneData::vec3() const {
    if (!node_->is_array() || node_->size() < 2) fail("must be [x, y, z]");
    // The third number may be left out: [1, 2] reads as (1, 2, 0).
    return {at(0).number(), at(1).number(), node_->size() > 2 ? at(2).number() : 0.0f};
}

Color SceneData::color() const {
    std::string s = string();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') fail("must be a colour like \"#rrggbb\"");
    try {
        unsigned long v = std::stoul(s.substr(1), nullptr, 16);
        if (s.size() == 7) return Color::hex(static_cast<uint32_t>(v));
        // The last two digits are the alpha: "#ff800080" gives colour ff8000 and alpha 128/255,
        // about 0.5.
        return Color::hex(static_cast<uint32_t>(v >> 8), static_cast<float>(v & 0xff) / 255.0f);
    } catch (...) {
        fail("must be a colour like \"#rrggbb\"");
    }
}

}  // namespace tw
