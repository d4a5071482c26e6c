// The words that a typed name must not contain. They come from the cache "Word.txt" in the storage folder, or from
// the built-in resource "word.txt", and are downloaded anew when that list is old. The set only ever grows.
#pragma once

#include <tsl/ordered_set.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"

namespace quillon {

class WordManager {
 public:
  static WordManager& Instance();

  // The stored words are known when this returns. `end` is called once, after the download if one is needed.
  void AsyncLoad(Behaviour& host, std::string url, int days, std::string key, std::function<void()> end = {});

  // Whether `text` holds a banned word. `word` becomes the earliest added of those, or empty.
  bool CheckWord(std::string_view text, std::string& word) const;

 private:
  // True when a download is needed.
  bool ParseText(std::string_view text);
  bool ParseData(std::string_view reply);
  void Callback(bool ok, std::string_view reply);
  void DoEndCall();
  void AddWords(std::string_view payload);

  std::function<void()> _end_call;
  int _upd_day = 0;  // the age in days at which a list is refreshed
  std::string _upd_url;
  std::string _save_key;
  std::string _file_path;
  tsl::ordered_set<std::string> _word_set;
  std::vector<std::string> hf_KeyWord{"云清岚", "沈砚舟", "中国", "日本"};  // never reported
};

}  // namespace quillon
