// The single forms a worker generated, by what was asked: a text translates
// the same few words into the same few forms again and again, and each form
// otherwise declines or conjugates the whole word. The generation depends on
// the word, its code and the form asked alone, so an answer kept is the
// answer given again. Each thread keeps its own, up to a bound.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

// What was asked, as one key: the texts and the form's fields, in an order
// of the caller's.
struct TFormKey {
    std::string Text;
    TFormKey& Add(std::string_view text) {
        Text += text;
        Text += '\0';
        return *this;
    }
    TFormKey& Add(int value) {
        Text.append(reinterpret_cast<const char*>(&value), sizeof value);
        return *this;
    }
};

class TFormMemo {
  public:
    // The form kept for the key, or nullptr.
    const std::string* Find(const TFormKey& key) const {
        const auto found = forms_.find(key.Text);
        return found == forms_.end() ? nullptr : &found->second;
    }
    void Keep(TFormKey&& key, const std::string& form) {
        if (forms_.size() >= MostKept) forms_.clear();
        forms_.insert_or_assign(std::move(key.Text), form);
    }

  private:
    static constexpr std::size_t MostKept = 8192;
    std::unordered_map<std::string, std::string> forms_;
};
