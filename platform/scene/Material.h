#pragma once
// A material: colour, named texture slots with offsets, and how it blends. Materials are
// shared: every renderer that holds the same pointer shows the change (the trucks' paint).
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/scene/Texture.h"

namespace engine {

inline constexpr std::string_view kMainTex = "_MainTex";
inline constexpr std::string_view kDecalTex = "_DecalTex";

class Material {
 public:
  explicit Material(std::string name = {}) : name_(std::move(name)) {}
  static std::shared_ptr<Material> Make(std::string name, const glm::vec4& colour = glm::vec4(1));
  /// An independent copy (one object's own instance of a shared material).
  std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  const glm::vec4& color() const { return color_; }
  void setColor(const glm::vec4& c) { color_ = c; }

  std::shared_ptr<Texture> mainTexture() const { return GetTexture(kMainTex); }
  void setMainTexture(std::shared_ptr<Texture> t) { SetTexture(kMainTex, std::move(t)); }
  std::shared_ptr<Texture> GetTexture(std::string_view slot) const;
  void SetTexture(std::string_view slot, std::shared_ptr<Texture> texture);
  bool HasTexture(std::string_view slot) const { return GetTexture(slot) != nullptr; }

  glm::vec2 mainTextureOffset() const { return GetTextureOffset(kMainTex); }
  void setMainTextureOffset(const glm::vec2& o) { SetTextureOffset(kMainTex, o); }
  glm::vec2 GetTextureOffset(std::string_view slot) const;
  void SetTextureOffset(std::string_view slot, const glm::vec2& offset);
  /// Texture repeats per unit of the mesh's texture coordinates.
  glm::vec2 textureScale() const { return textureScale_; }
  void setTextureScale(const glm::vec2& s) { textureScale_ = s; }

  /// Blended with what is behind it (the shield bubble, glass) instead of opaque.
  bool transparent() const { return transparent_; }
  void setTransparent(bool t) { transparent_ = t; }
  /// Drawn without lighting (sky, lights, glowing signs).
  bool unlit() const { return unlit_; }
  void setUnlit(bool u) { unlit_ = u; }
  /// Light of its own added to its colour (lamps, lenses); it glows when the scene is dark.
  float emission() const { return emission_; }
  void setEmission(float e) { emission_ = e; }
  /// Strength of the sun's and the lamps' highlight (0 matt; paint about 0.5, a wet road 0.6).
  float specular() const { return specular_; }
  void setSpecular(float s) { specular_ = s; }
  /// How tight the highlight is (Blinn exponent: 8 broad, 64 a polished sheen).
  float shininess() const { return shininess_; }
  void setShininess(float s) { shininess_ = s; }

 private:
  struct Slot {
    std::shared_ptr<Texture> texture;
    glm::vec2 offset{0.0f};
  };
  std::string name_;
  glm::vec4 color_{1.0f};
  std::map<std::string, Slot, std::less<>> slots_;
  glm::vec2 textureScale_{1.0f};
  bool transparent_ = false;
  bool unlit_ = false;
  float emission_ = 0.0f;
  float specular_ = 0.0f;
  float shininess_ = 32.0f;
};

}  // namespace engine
