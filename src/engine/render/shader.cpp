/*
 * Builds an OpenGL program from a vertex and a fragment resource and sends uniform values to it.
 * The constructor compiles and attaches both stages and then links them, and a failure at any step
 * leaves as an exception. The calls need a current OpenGL context, the destructor's included. Set
 * writes to the program in use, so Use comes first.
 */
#include "engine/render/shader.h"

#include <GLES3/gl3.h>

#include <array>

#include "engine/core/log.h"
#include "engine/platform/resources.h"

namespace quillon {
namespace {

using Message = std::array<char, 2048>;

void AttachStage(GLuint program, GLenum kind, const std::string& file, std::string_view preamble = {}) {
  auto source = ReadResource(file);
  if (!source) Fail("there is no shader {}", file);
  // GLSL wants the version line first, so the preamble goes in after the first line break. The
  // #line directive then restores the numbering: the file's second line is still reported as 2,
  // however long the preamble is.
  if (!preamble.empty()) source->insert(source->find('\n') + 1, fmt::format("{}\n#line 2\n", preamble));
  const GLuint stage = glCreateShader(kind);
  const char* text = source->c_str();
  glShaderSource(stage, 1, &text, nullptr);
  glCompileShader(stage);
  GLint compiled = GL_FALSE;
  glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
  Message message{};
  glGetShaderInfoLog(stage, message.size(), nullptr, message.data());
  glAttachShader(program, stage);
  // This only marks the stage, which lives on while it is attached. The check for failure comes
  // afterwards, so that deleting the program frees the stage in that case too.
  glDeleteShader(stage);
  if (!compiled) Fail("{}: {}", file, message.data());
}

void Link(GLuint program, std::string_view name) {
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  Message message{};
  glGetProgramInfoLog(program, message.size(), nullptr, message.data());
  if (!linked) Fail("the shader {} does not link: {}", name, message.data());
}

}  // namespace

Shader::Shader(std::string_view vertexName, std::string_view fragmentName, std::string_view preamble)
    : id_(glCreateProgram()) {
  // The destructor does not run for an object whose constructor throws, so the program is deleted
  // here.
  try {
    AttachStage(id_, GL_VERTEX_SHADER, fmt::format("shaders/{}.vert", vertexName));
    AttachStage(id_, GL_FRAGMENT_SHADER, fmt::format("shaders/{}.frag", fragmentName), preamble);
    Link(id_, fragmentName);
  } catch (...) {
    glDeleteProgram(id_);
    throw;
  }
}

Shader::~Shader() { glDeleteProgram(id_); }

void Shader::Use() const { glUseProgram(id_); }

int Shader::Locate(const char* uniform) const { return glGetUniformLocation(id_, uniform); }

void Shader::Set(const char* uniform, int value) const { glUniform1i(Locate(uniform), value); }
void Shader::Set(const char* uniform, float value) const { glUniform1f(Locate(uniform), value); }
void Shader::Set(const char* uniform, Vec2 value) const { glUniform2fv(Locate(uniform), 1, &value.x); }
void Shader::Set(const char* uniform, Vec3 value) const { glUniform3fv(Locate(uniform), 1, &value.x); }
void Shader::Set(const char* uniform, Vec4 value) const { glUniform4fv(Locate(uniform), 1, &value.x); }
void Shader::Set(const char* uniform, const glm::mat4& value) const {
  // GL_FALSE means no transposing: glm stores matrices by column, as OpenGL expects.
  glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, &value[0].x);
}

}  // namespace quillon
