#pragma once
// Reading scene values from the data files. A missing file or entry stops the start with a
// message naming the file and the entry, so a designer sees at once what to fix.
#include <nlohmann/json.hpp>
#include <memory>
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
    SceneData(nlohmann::json j, std::string file, std::string path);

    // An entry of this one. It shares the file's parsed values, which stay alive while any
    // entry of them does: reading an entry copies nothing of it (a copy of the shop's whole
    // table for every entry read was a fifth of building the scene).
    SceneData at(const std::string& key) const;
    SceneData at(size_t index) const;
    bool has(const std::string& key) const { return node_->is_object() && node_->contains(key); }
    size_t size() const { return node_->is_array() ? node_->size() : 0; }

    float number() const;
    int integer() const;
    bool boolean() const;
    std::string string() const;
    Vec2 vec2() const;
    Vec3 vec3() const;
    Color color() const;  // "#rrggbb" or "#rrggbbaa"

    float number(const std::string& key) const { return at(key).number(); }
    std::string string(const std::string& key) const { return at(key).string(); }
    const nlohmann::json& json() const { return *node_; }
    [[noreturn]] void fail(const std::string& what) const;

private:
    struct Document {
        nlohmann::json root;
        std::string file;
    };
    SceneData(std::shared_ptr<const Document> doc, const nlohmann::json* node, std::string path)
        : doc_(std::move(doc)), node_(node), path_(std::move(path)) {}
    [[noreturn]] void failAt(const std::string& path, const std::string& what) const;

    std::shared_ptr<const Document> doc_;
    const nlohmann::json* node_;
    std::string path_;
};

}  // namespace tw
