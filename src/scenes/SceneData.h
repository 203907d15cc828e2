#pragma once
// Reading scene values from the data files. A missing file or entry stops the start with a
// message naming the file and the entry, so a designer sees at once what to fix.
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "platform/Math.h"

namespace tw {

class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SceneData {
public:
    // Loads a JSON file from the asset folders.
    static SceneData load(const std::string& relativePath);
    SceneData(nlohmann::json j, std::string file, std::string path)
        : j_(std::move(j)), file_(std::move(file)), path_(std::move(path)) {}

    SceneData at(const std::string& key) const;
    SceneData at(size_t index) const;
    bool has(const std::string& key) const { return j_.is_object() && j_.contains(key); }
    size_t size() const { return j_.is_array() ? j_.size() : 0; }

    float number() const;
    int integer() const;
    bool boolean() const;
    std::string string() const;
    Vec2 vec2() const;
    Vec3 vec3() const;
    Color color() const;  // "#rrggbb" or "#rrggbbaa"

    float number(const std::string& key) const { return at(key).number(); }
    std::string string(const std::string& key) const { return at(key).string(); }
    const nlohmann::json& json() const { return j_; }
    [[noreturn]] void fail(const std::string& what) const;

private:
    nlohmann::json j_;
    std::string file_, path_;
};

}  // namespace tw
