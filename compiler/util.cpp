// util.cpp: file-name and string helpers, and the mapping of
// the compiler's file names onto the host file system.
#include "util.h"
#include "stop.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

namespace kiln {

namespace {

char ascii_upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

// The first entry of `folder` (in byte order) whose name equals `name`
// ignoring case, or "" when there is none.
std::string find_nocase(const std::string& folder, const std::string& name)
{
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return "";
    std::vector<std::string> matches;
    while (dirent* entry = readdir(dir))
        if (equal_nocase(entry->d_name, name)) matches.push_back(entry->d_name);
    closedir(dir);
    if (matches.empty()) return "";
    return *std::min_element(matches.begin(), matches.end());
}

// "%d" of a value, written backwards so that its last digit is just before
// `end`; returns where the text begins.
const size_t int_digits_size = 12;
char* write_int_digits(int32_t value, char* end)
{
    char* start = end;
    uint32_t magnitude = value < 0 ? 0u - uint32_t(value) : uint32_t(value);
    do {
        *--start = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (value < 0) *--start = '-';
    return start;
}

}  // namespace

bool equal_nocase_text(std::string_view a, const char* b)
{
    size_t i = 0;
    for (; b[i]; ++i)
        if (i == a.size() || !same_letter_nocase(a[i], b[i])) return false;
    return i == a.size();
}

// Only a regular file counts: a folder opens as an empty stream, and
// opening a named pipe would wait for a writer.
bool file_exists(const std::string& path)
{
    std::string host = host_path(path);
    struct stat status;
    if (stat(host.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    std::ifstream file(host, std::ios::binary);
    return file.is_open();
}

std::string float_to_str(float value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%f", double(value));
    return buffer;
}

std::string int_to_str(int32_t value)
{
    char digits[int_digits_size];
    char* end = digits + sizeof digits;
    return std::string(write_int_digits(value, end), end);
}

// Up to 15 decimal digits are below 2^53: each step of the sum is exact.
double number_of(const std::string& text)
{
    size_t start = text.size() > 1 && text[0] == '-' ? 1 : 0, digits = text.size() - start;
    if (digits == 0 || digits > 15) return std::strtod(text.c_str(), nullptr);
    double value = 0;
    for (size_t i = start; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::strtod(text.c_str(), nullptr);
        value = value * 10 + (text[i] - '0');
    }
    return start ? -value : value;
}

std::string capitalize(std::string_view text)
{
    std::string result(text);
    if (!result.empty()) result[0] = ascii_upper(result[0]);
    return result;
}

std::string exe_path()
{
    std::vector<char> buffer(256);
    for (;;) {
        ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) return "";
        if (size_t(length) < buffer.size()) return std::string(buffer.data(), size_t(length));
        buffer.resize(buffer.size() * 2);
    }
}

std::string host_path(const std::string& path)
{
    if (equal_nocase(path, "nul")) return "/dev/null";
    std::string result(path);
    std::replace(result.begin(), result.end(), '\\', '/');
    return result;
}

std::string find_module_file(const std::string& path)
{
    std::string result = host_path(path);
    if (result.empty() || access(result.c_str(), F_OK) == 0) return result;
    size_t slash = result.rfind('/');
    std::string folder = slash == std::string::npos ? "" : result.substr(0, slash + 1);
    std::string found = find_nocase(folder, result.substr(folder.size()));
    return found.empty() ? result : folder + found;
}

// A word given twice keeps its first place.
void nocase_word_set::index_words()
{
    size_t size = 16;
    while (size < 4 * words_.size()) size *= 2;
    slots_.assign(size, slot{0, -1});
    for (size_t i = 0; i < words_.size(); ++i) {
        uint32_t hash = nocase_hash_of(words_[i]);
        size_t at = hash & (size - 1);
        for (; slots_[at].word >= 0; at = (at + 1) & (size - 1))
            if (slots_[at].hash == hash && equal_nocase(words_[size_t(slots_[at].word)], words_[i])) break;
        if (slots_[at].word < 0) slots_[at] = slot{hash, int32_t(i)};
    }
}

int nocase_word_set::index_of(std::string_view name) const
{
    uint32_t hash = nocase_hash_of(name);
    size_t mask = slots_.size() - 1;
    for (size_t at = hash & mask; slots_[at].word >= 0; at = (at + 1) & mask)
        if (slots_[at].hash == hash && equal_nocase(words_[size_t(slots_[at].word)], name))
            return slots_[at].word;
    return -1;
}

const std::string* name_group::find(std::string_view name) const
{
    if (names_.size() > short_length) {
        auto earlier = set_.find(std::string(name));
        return earlier == set_.end() ? nullptr : &*earlier;
    }
    for (const std::string& earlier : names_)
        if (equal_nocase(earlier, name)) return &earlier;
    return nullptr;
}

void name_group::add(const std::string& name)
{
    if (names_.empty()) names_.reserve(first_room);
    names_.push_back(name);
    if (names_.size() == short_length + 1)
        set_.insert(names_.begin(), names_.end());
    else if (names_.size() > short_length + 1)
        set_.insert(name);
}

// --- files written whole -----------------------------------------------------------

namespace {

// The file a name stands for: a link's target when it resolves.
std::string file_behind(const std::string& path)
{
    struct stat status;
    if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
    char* resolved = realpath(path.c_str(), nullptr);
    if (!resolved) return path;
    std::string target = resolved;
    std::free(resolved);
    return target;
}

bool has_type(const std::string& path, mode_t type)
{
    struct stat status;
    return stat(path.c_str(), &status) == 0 && (status.st_mode & S_IFMT) == type;
}

bool is_device_or_pipe(const std::string& path)
{
    return has_type(path, S_IFCHR) || has_type(path, S_IFBLK) || has_type(path, S_IFIFO);
}

// A new temporary file beside `target`, created with the permissions a new
// file gets; its name goes into `name`. -1 when it cannot be created.
int create_temporary_beside(const std::string& target, std::string& name)
{
    static unsigned counter = 0;
    size_t slash = target.rfind('/');
    std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    std::string base = target.substr(folder.size());
    for (;;) {
        name = folder + temporary_file_prefix + base + "." + std::to_string(getpid()) + "." + std::to_string(counter++);
        int descriptor = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST) return descriptor;
    }
}

bool write_all(int descriptor, std::string_view text)
{
    while (!text.empty()) {
        ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(size_t(written));
    }
    return true;
}

}  // namespace

// The temporary file is registered before it exists, so that a stop at any
// moment removes it.
whole_file_writer::whole_file_writer(const std::string& path) : target_(file_behind(path))
{
    if (has_type(target_, S_IFDIR)) return;
    if (is_device_or_pipe(target_)) {
        descriptor_ = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC);
        return;
    }
    stop_signals_deferred deferred;
    descriptor_ = create_temporary_beside(target_, temporary_);
    if (descriptor_ >= 0)
        register_temporary_file(temporary_);
    else
        temporary_.clear();
}

whole_file_writer::~whole_file_writer() { discard(); }

void whole_file_writer::discard()
{
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = -1;
    if (temporary_.empty()) return;
    unlink(temporary_.c_str());
    unregister_temporary_file(temporary_);
    temporary_.clear();
}

bool whole_file_writer::finish(std::string_view text)
{
    if (descriptor_ < 0) return false;
    bool written = write_all(descriptor_, text);
    written = ::close(descriptor_) == 0 && written;
    descriptor_ = -1;
    if (written && !temporary_.empty()) {
        written = std::rename(temporary_.c_str(), target_.c_str()) == 0;
        if (written) {
            unregister_temporary_file(temporary_);
            temporary_.clear();
        }
    }
    discard();
    return written;
}

void write_whole_file(const std::string& path, std::string_view text, const char* open_error,
                      const char* write_error)
{
    whole_file_writer file(path);
    if (!file.is_open()) throw open_error;
    if (!file.finish(text)) throw write_error;
}

// --- texts and the generated C++ file ---------------------------------------------

// The text lives in one block that grows by doubling (realloc, which moves
// large blocks without copying them and fills nothing); the stream's put
// area is the block's free part, so the stream and the direct appends of
// text_stream write one text in order.
text_stream::text_buffer::text_buffer(size_t capacity) { grow(capacity < 16 ? 16 : capacity); }

text_stream::text_buffer::~text_buffer() { std::free(text_); }

void text_stream::text_buffer::reserve(size_t bytes)
{
    if (bytes > size_) grow(bytes);
}

void text_stream::text_buffer::append(const char* text, size_t length)
{
    if (!fits(length)) make_room(length);
    std::memcpy(pptr(), text, length);
    advance(length);
}

text_stream::text_buffer::int_type text_stream::text_buffer::overflow(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    char byte = traits_type::to_char_type(c);
    append(&byte, 1);
    return c;
}

std::streamsize text_stream::text_buffer::xsputn(const char* text, std::streamsize length)
{
    append(text, size_t(length));
    return length;
}

void text_stream::text_buffer::make_room(size_t needed)
{
    size_t size = size_;
    while (size - length() < needed) size *= 2;
    grow(size);
}

// The block resized to `size` bytes, the text kept.
void text_stream::text_buffer::grow(size_t size)
{
    size_t kept = text_ ? length() : 0;
    char* text = static_cast<char*>(std::realloc(text_, size));
    if (!text) throw std::bad_alloc();
    text_ = text;
    size_ = size;
    setp(text_, text_ + size_);
    advance(kept);
}

// pbump takes an int; a text past 2 GiB moves in several steps.
void text_stream::text_buffer::advance(size_t count)
{
    for (; count > size_t(INT_MAX); count -= size_t(INT_MAX)) pbump(INT_MAX);
    pbump(int(count));
}

text_stream::text_stream(size_t capacity) : std::ostream(nullptr), buffer_(capacity) { rdbuf(&buffer_); }

text_stream::~text_stream() = default;

void text_stream::reserve(size_t bytes) { buffer_.reserve(bytes); }

void text_stream::reset()
{
    buffer_.clear();
    clear();
}

// Past the end of the block, or into a buffer that a caller swapped in.
void text_stream::write_text_slowly(const char* text, size_t length)
{
    if (rdbuf() == &buffer_)
        buffer_.append(text, length);
    else
        std::ostream::write(text, std::streamsize(length));
}

output_file::output_file() : text_stream(1 << 16) {}

// Checks that the file can be written, without changing it yet. A file
// that was open gets its text first.
void output_file::open(const std::string& path)
{
    clear();
    write_file();
    file_.reset(new whole_file_writer(path));
    if (file_->is_open()) return;
    file_.reset();
    setstate(std::ios::failbit);
}

void output_file::close()
{
    if (!write_file()) setstate(std::ios::badbit);
}

// Writes the whole text as the open file, and empties the text. False
// when the write failed.
bool output_file::write_file()
{
    if (!file_) return true;
    bool written = file_->finish(view());
    file_.reset();
    buffer_.clear();
    return written;
}

text_stream& operator<<(text_stream& out, int value)
{
    char digits[int_digits_size];
    char* end = digits + sizeof digits;
    char* start = write_int_digits(value, end);
    return out.write_text(start, size_t(end - start));
}

}  // namespace kiln
