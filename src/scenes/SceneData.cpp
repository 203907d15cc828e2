#include "scenes/SceneData.h"

#include <cmath>
#include <fstream>

#include "platform/Engine.h"

namespace tw {

SceneData SceneData::load(const std::string& rel) {
    std::string path = Engine::get().assetPath(rel);
    if (path.empty()) throw ContentError("Missing content file " + rel);
    std::ifstream in(path);
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded()) throw ContentError("Content file " + rel + " is not valid JSON");
    return SceneData(std::move(j), rel, "");
}

void SceneData::fail(const std::string& what) const {
    throw ContentError("Content file " + file_ + ", entry \"" + (path_.empty() ? "(top)" : path_) +
                       "\": " + what);
}

SceneData SceneData::at(const std::string& key) const {
    std::string p = path_.empty() ? key : path_ + "." + key;
    if (!j_.is_object() || !j_.contains(key))
        SceneData(nlohmann::json(), file_, p).fail("is missing");
    return SceneData(j_[key], file_, p);
}

SceneData SceneData::at(size_t index) const {
    std::string p = path_ + "[" + std::to_string(index) + "]";
    if (!j_.is_array() || index >= j_.size()) SceneData(nlohmann::json(), file_, p).fail("is missing");
    return SceneData(j_[index], file_, p);
}

float SceneData::number() const {
    if (!j_.is_number()) fail("must be a number");
    double v = j_.get<double>();
    if (!std::isfinite(v)) fail("must be a finite number");
    return static_cast<float>(v);
}

int SceneData::integer() const {
    if (!j_.is_number_integer()) fail("must be a whole number");
    return j_.get<int>();
}

bool SceneData::boolean() const {
    if (!j_.is_boolean()) fail("must be true or false");
    return j_.get<bool>();
}

std::string SceneData::string() const {
    if (!j_.is_string()) fail("must be a text");
    return j_.get<std::string>();
}

Vec2 SceneData::vec2() const {
    if (!j_.is_array() || j_.size() < 2) fail("must be [x, y]");
    return {at(0).number(), at(1).number()};
}

Vec3 SceneData::vec3() const {
    if (!j_.is_array() || j_.size() < 2) fail("must be [x, y, z]");
    return {at(0).number(), at(1).number(), j_.size() > 2 ? at(2).number() : 0.0f};
}

Color SceneData::color() const {
    std::string s = string();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') fail("must be a colour like \"#rrggbb\"");
    try {
        unsigned long v = std::stoul(s.substr(1), nullptr, 16);
        if (s.size() == 7) return Color::hex(static_cast<uint32_t>(v));
        return Color::hex(static_cast<uint32_t>(v >> 8), static_cast<float>(v & 0xff) / 255.0f);
    } catch (...) {
        fail("must be a colour like \"#rrggbb\"");
    }
}

}  // namespace tw
