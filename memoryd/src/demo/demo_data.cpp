#include "demo_data.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "demo_catalogue.hpp"
#include "random.hpp"
#include "screenshot.hpp"

namespace memoryd {
namespace {

// When a topic's episodes happen: the start of a working day, at work, or in the user's own
// time.
enum class When { start, work, leisure, any };

struct GoalTie {
    std::string goal_id;
    double low = 0;
    double high = 0;
};

// A text that comes in one or more versions; the n-th episode of a topic takes version n,
// round and round, so that what recurs every day does not read the same every day.
using Versions = std::vector<std::string>;

struct Moment {
    std::string app, window, url, title;
    Versions summary;
    std::vector<std::string> bullets, tags, entities;
};

// The values of one subject's named slots ({subject}, {service}, ...).
using Subject = std::map<std::string, std::string>;

// One kind of episode. Each episode of it takes one of its subjects, whose values fill the
// placeholders named after them, and a subject is used once; a topic without subjects recurs,
// its episodes told apart by the date and the numbers drawn for them.
struct Topic {
    std::string id, episode;
    Versions summary;
    When when = When::any;
    std::vector<GoalTie> goals;
    std::vector<std::string> tags, entities;
    std::vector<Moment> moments;
    std::vector<Subject> subjects;
};

struct Catalogue {
    std::vector<Topic> topics;
    std::vector<std::string> people;
};

When when_of(const std::string& text) {
    return text == "start"     ? When::start
           : text == "work"    ? When::work
           : text == "leisure" ? When::leisure
                               : When::any;
}

std::vector<std::string> strings(const nlohmann::json& value) {
    return value.is_array() ? value.get<std::vector<std::string>>() : std::vector<std::string>{};
}

Versions versions(const nlohmann::json& value) {
    return value.is_array() ? strings(value) : Versions{value.get<std::string>()};
}

const std::string& version(const Versions& texts, std::size_t ordinal) {
    return texts[(ordinal - 1) % texts.size()];
}

const Catalogue& catalogue() {
    static const Catalogue parsed = [] {
        const auto json = nlohmann::json::parse(demo_catalogue_json());
        Catalogue c;
        for (const auto& t : json.at("topics")) {
            Topic topic{t.at("id"),
                        t.at("episode"),
                        versions(t.at("summary")),
                        When::any,
                        {},
                        strings(t.value("tags", nlohmann::json())),
                        strings(t.value("entities", nlohmann::json())),
                        {},
                        {}};
            topic.when = when_of(t.value("when", std::string("any")));
            for (const auto& subject : t.value("subjects", nlohmann::json::array())) {
                topic.subjects.push_back(subject.get<Subject>());
            }
            for (const auto& g : t.at("goals")) {
                topic.goals.push_back({g.at(0), g.at(1), g.at(2)});
            }
            for (const auto& m : t.at("moments")) {
                topic.moments.push_back({m.at("app"), m.at("window"), m.value("url", ""),
                                         m.at("title"), versions(m.at("summary")),
                                         strings(m.at("bullets")),
                                         strings(m.value("tags", nlohmann::json())),
                                         strings(m.value("entities", nlohmann::json()))});
            }
            c.topics.push_back(std::move(topic));
        }
        c.people = strings(json.at("people"));
        return c;
    }();
    return parsed;
}

constexpr std::array<const char*, 7> kWeekdays = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                  "Friday", "Saturday", "Sunday"};
constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Whole days since the epoch, rounded down, of a local instant.
std::int64_t day_number(Millis local) {
    return local >= 0 ? local / kMillisPerDay : (local - kMillisPerDay + 1) / kMillisPerDay;
}

// 0 for Monday to 6 for Sunday; the epoch was a Thursday.
std::size_t weekday_index(std::int64_t day) {
    return static_cast<std::size_t>(((day + 3) % 7 + 7) % 7);
}

// "Tue 3 Mar" for a local instant.
std::string short_date(Millis local) {
    const std::string iso = format_instant(local);
    const int month = std::stoi(iso.substr(5, 2));
    const int day = std::stoi(iso.substr(8, 2));
    return std::string(kWeekdays[weekday_index(day_number(local))]).substr(0, 3) + " " +
           std::to_string(day) + " " + kMonths[static_cast<std::size_t>(month - 1)];
}

// The values an episode's {slot} placeholders take: drawn once per episode, so all of its
// moments speak of the same run, pull request or chapter.
class Slots {
  public:
    Slots(Random& random, Millis local, const Subject& subject, std::size_t ordinal)
        : random_(random), local_(local), subject_(subject), ordinal_(ordinal) {}

    std::string fill(const std::string& text) {
        std::string out;
        std::size_t pos = 0;
        while (pos < text.size()) {
            const auto open = text.find('{', pos);
            const auto close = open == std::string::npos ? open : text.find('}', open);
            if (close == std::string::npos) {
                out += text.substr(pos);
                break;
            }
            out += text.substr(pos, open - pos);
            out += value(text.substr(open + 1, close - open - 1));
            pos = close + 1;
        }
        return out;
    }

  private:
    std::string value(const std::string& name) {
        auto found = values_.find(name);
        if (found == values_.end()) {
            found = values_.emplace(name, draw(name)).first;
        }
        return found->second;
    }

    std::string draw(const std::string& name) {
        char buffer[32];
        const auto number = [&](std::int64_t low, std::int64_t high) {
            return std::to_string(random_.between(low, high));
        };
        if (const auto found = subject_.find(name); found != subject_.end()) {
            return found->second;
        }
        if (name == "n")
            return std::to_string(ordinal_);
        // Sprints follow one another: the later one has the higher number.
        if (name == "sprint")
            return std::to_string(40 + ordinal_);
        if (name == "date")
            return short_date(local_);
        if (name == "day")
            return kWeekdays[weekday_index(day_number(local_))];
        if (name == "km") {
            std::snprintf(buffer, sizeof buffer, "%.1f", random_.uniform(5.0, 21.1));
            return buffer;
        }
        if (name == "pace") {
            std::snprintf(buffer, sizeof buffer, "%d:%02d", int(random_.between(4, 5)),
                          int(random_.between(0, 59)));
            return buffer;
        }
        if (name == "person") {
            return random_.pick(std::span<const std::string>(catalogue().people));
        }
        if (name == "activity")
            return number(9'000'000'000, 9'999'999'999);
        if (name == "minutes")
            return number(28, 95);
        if (name == "pr")
            return number(1'200, 4'999);
        if (name == "issue")
            return number(100, 999);
        if (name == "build")
            return number(10'000, 99'999);
        if (name == "percent")
            return number(72, 98);
        if (name == "amount")
            return number(40, 420);
        if (name == "count")
            return number(2, 9);
        if (name == "kg") {
            std::snprintf(buffer, sizeof buffer, "%.1f", 2.5 * double(random_.between(24, 44)));
            return buffer;
        }
        return "{" + name + "}";
    }

    Random& random_;
    Millis local_;
    const Subject& subject_;
    std::size_t ordinal_;
    std::map<std::string, std::string> values_;
};

std::vector<std::string> merged(const std::vector<std::string>& first,
                                const std::vector<std::string>& second, Slots& slots) {
    std::vector<std::string> out;
    for (const auto* list : {&first, &second}) {
        for (const auto& item : *list) {
            std::string filled = slots.fill(item);
            if (std::find(out.begin(), out.end(), filled) == out.end()) {
                out.push_back(std::move(filled));
            }
        }
    }
    return out;
}

std::string numbered(std::string_view prefix, std::size_t number, int width) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*s%0*zu", int(prefix.size()), prefix.data(), width,
                  number);
    return buffer;
}

double two_places(double value) {
    return static_cast<double>(static_cast<int>(value * 100 + 0.5)) / 100;
}

// One episode in the making: its moments' capture times are set when it is placed in the day.
struct Draft {
    Episode episode;
    std::vector<Snapshot> snapshots;
};

// Tracks which subjects each topic has left and which titles are taken, so that no two
// episodes share a moment's title.
class Planner {
  public:
    Planner(Random& random, bool titles_may_recur)
        : random_(random), titles_may_recur_(titles_may_recur) {
        for (const auto& topic : catalogue().topics) {
            std::vector<std::size_t> order(topic.subjects.size());
            for (std::size_t i = 0; i < order.size(); ++i) {
                order[i] = i;
            }
            // A shuffle drawn from the seed: each seed tells the subjects in its own order.
            for (std::size_t i = order.size(); i > 1; --i) {
                std::swap(order[i - 1],
                          order[static_cast<std::size_t>(random_.between(0, std::int64_t(i) - 1))]);
            }
            unused_.push_back(std::move(order));
            ordinals_.push_back(0);
        }
    }

    // A topic for a stretch of `when` time: one with subjects left (the more left, the likelier,
    // so subjects spread over the whole span), or a recurring one, never one of the last few.
    std::optional<std::size_t> choose(When when) {
        const auto& topics = catalogue().topics;
        std::vector<std::pair<std::size_t, double>> options;
        double total = 0;
        for (std::size_t t = 0; t < topics.size(); ++t) {
            const Topic& topic = topics[t];
            const bool fits =
                topic.when == when || (topic.when == When::any && when != When::start);
            const bool cooling = std::find(recent_.begin(), recent_.end(), t) != recent_.end();
            const bool left = topic.subjects.empty() || !unused_[t].empty() || titles_may_recur_;
            if (!fits || cooling || !left) {
                continue;
            }
            const double weight =
                topic.subjects.empty() ? 2.5 : 1.0 + static_cast<double>(unused_[t].size());
            options.emplace_back(t, weight);
            total += weight;
        }
        if (options.empty()) {
            return std::nullopt;
        }
        double draw = random_.uniform(0, total);
        std::size_t chosen = options.back().first;
        for (const auto& [t, weight] : options) {
            if (draw < weight) {
                chosen = t;
                break;
            }
            draw -= weight;
        }
        recent_.push_back(chosen);
        if (recent_.size() > 4) {
            recent_.erase(recent_.begin());
        }
        return chosen;
    }

    // How many episodes the topics that fit `when` can still tell.
    std::size_t subjects_left(When when) const {
        std::size_t left = 0;
        const auto& topics = catalogue().topics;
        for (std::size_t t = 0; t < topics.size(); ++t) {
            if (topics[t].when == when || topics[t].when == When::any) {
                left += unused_[t].size();
            }
        }
        return left;
    }

    // The episode of topic `t` that starts at local time `local`: 3 to all of its moments in
    // their order, sometimes returning to the first page at the end.
    Draft draft(std::size_t t, Millis local) {
        const Topic& topic = catalogue().topics[t];
        static const Subject kNoSubject;
        const Subject* subject = &kNoSubject;
        if (!topic.subjects.empty()) {
            if (unused_[t].empty()) {  // only when titles may recur
                for (std::size_t i = 0; i < topic.subjects.size(); ++i) {
                    unused_[t].push_back(i);
                }
            }
            subject = &topic.subjects[unused_[t].back()];
            unused_[t].pop_back();
        }
        const std::size_t ordinal = ++ordinals_[t];
        Slots slots(random_, local, *subject, ordinal);
        Draft draft;
        draft.episode = {"", slots.fill(topic.episode), slots.fill(version(topic.summary, ordinal)),
                         ""};

        const std::size_t available = topic.moments.size();
        const std::size_t size = static_cast<std::size_t>(random_.between(
            std::int64_t(std::min<std::size_t>(3, available - 1)), std::int64_t(available)));
        std::vector<std::size_t> picked(available);
        for (std::size_t i = 0; i < available; ++i) {
            picked[i] = i;
        }
        while (picked.size() > size) {
            picked.erase(picked.begin() + random_.between(1, std::int64_t(picked.size()) - 1));
        }
        // Work keeps sending people back to the same pages: the pull request, the dashboard.
        if (picked.size() > 2 && random_.chance(0.5)) {
            picked.push_back(picked.front());
        }
        if (topic.when == When::work && picked.size() > 3 && random_.chance(0.4)) {
            picked.insert(picked.end() - 1, picked[1]);
        }
        const std::size_t episode_number = episodes_++;
        for (const std::size_t index : picked) {
            const Moment& m = topic.moments[index];
            Snapshot s;
            s.app = m.app;
            s.window_title = slots.fill(m.window);
            s.url = slots.fill(m.url);
            s.title = slots.fill(m.title);
            const auto [owner, fresh] = title_owner_.emplace(s.title, episode_number);
            if (!fresh && owner->second != episode_number && !titles_may_recur_) {
                continue;
            }
            s.summary = slots.fill(version(m.summary, ordinal));
            for (const auto& bullet : m.bullets) {
                s.bullets.push_back(slots.fill(bullet));
            }
            s.tags = merged(topic.tags, m.tags, slots);
            s.entities = merged(m.entities, topic.entities, slots);
            for (const auto& tie : topic.goals) {
                s.goals.push_back({tie.goal_id, two_places(random_.uniform(tie.low, tie.high))});
            }
            draft.snapshots.push_back(std::move(s));
        }
        if (!draft.snapshots.empty()) {
            draft.episode.app = draft.snapshots.front().app;
        }
        return draft;
    }

  private:
    Random& random_;
    bool titles_may_recur_;
    std::vector<std::vector<std::size_t>> unused_;
    std::vector<std::size_t> ordinals_;
    std::vector<std::size_t> recent_;
    std::map<std::string, std::size_t> title_owner_;
    std::size_t episodes_ = 0;
};

// A stretch of a day in which one episode may happen, in local hours.
struct Block {
    double from, to;
    When when;
    double chance;
};

constexpr std::array<Block, 6> kWorkingDay = {{{7.0, 8.2, When::leisure, 0.3},
                                               {8.7, 9.4, When::start, 0.9},
                                               {9.6, 12.4, When::work, 1.0},
                                               {13.5, 15.6, When::work, 1.0},
                                               {15.8, 17.9, When::work, 0.5},
                                               {19.4, 22.8, When::leisure, 0.85}}};
constexpr std::array<Block, 6> kWeekend = {{{8.0, 9.0, When::leisure, 0.0},
                                            {8.0, 9.0, When::leisure, 0.0},
                                            {9.8, 12.6, When::leisure, 0.4},
                                            {14.0, 18.2, When::leisure, 0.5},
                                            {14.0, 18.2, When::leisure, 0.0},
                                            {19.5, 22.5, When::leisure, 0.25}}};
constexpr double kWorkBlocksPerDay = 2.5;

// Numbers the episodes and snapshots oldest first and draws the screenshots.
Dataset finish(std::vector<Draft> drafts, bool screenshots) {
    Dataset data;
    data.goals = demo_goals();
    std::size_t snapshot_number = 0;
    for (std::size_t e = 0; e < drafts.size(); ++e) {
        Draft& draft = drafts[e];
        draft.episode.id = numbered("ep_", e + 1, 5);
        for (auto& s : draft.snapshots) {
            ++snapshot_number;
            s.id = numbered("snap_", snapshot_number, 6);
            s.memory_id = numbered("mem_", snapshot_number, 6);
            s.episode_id = draft.episode.id;
            const std::string day = format_instant(s.captured_at).substr(0, 10);
            s.image_path = "screenshots/" + day + "/" + s.id + ".svg";
            if (screenshots) {
                data.images.push_back({s.id + ".svg", "image/svg+xml", draw_screenshot_svg(s)});
            }
            data.snapshots.push_back(std::move(s));
        }
        data.episodes.push_back(std::move(draft.episode));
    }
    return data;
}

// Capture times from `start` on, a couple of minutes to a quarter of an hour apart.
void place(Random& random, Draft& draft, Millis start) {
    Millis at = start;
    for (auto& s : draft.snapshots) {
        s.captured_at = at;
        at += random.between(100, 14 * 60) * 1000;
    }
}

}  // namespace

std::vector<Goal> demo_goals() {
    return {
        {"goal_health_fitness", "Health & Fitness",
         "Track workouts, meal plans, and progress towards fitness targets. Focus on building "
         "sustainable habits for long-term wellness."},
        {"goal_career_growth", "Career Development",
         "Professional growth objectives including skill development, networking, and career "
         "milestones. Stay focused on advancing your career trajectory."},
        {"goal_creative_projects", "Creative Projects",
         "Personal creative endeavors, side projects, and artistic pursuits. Nurture your "
         "creative side and bring ideas to life."},
        {"goal_learning", "Learning & Education",
         "Continuous learning goals, courses, books, and new skills to acquire. Expand your "
         "knowledge and stay curious."},
    };
}

Dataset make_demo_dataset(const DemoOptions& options) {
    Random random(options.seed);
    Planner planner(random, false);
    const Millis offset = static_cast<Millis>(options.utc_offset_minutes) * kMillisPerMinute;
    // The newest moment lies a few minutes before now; nothing is placed after it.
    const Millis newest = options.now - random.between(4, 25) * kMillisPerMinute;
    const Millis oldest = options.now - options.span;
    std::vector<Draft> drafts;
    Millis cursor = oldest;
    const std::int64_t first_day = day_number(oldest + offset);
    const std::int64_t last_day = day_number(newest + offset);
    for (std::int64_t day = first_day; day <= last_day; ++day) {
        const bool weekend = weekday_index(day) >= 5;
        // Work subjects are spread over the working days still to come, so that the last
        // weeks are as full as the first.
        std::size_t working_days_left = 0;
        for (std::int64_t later = day; later <= last_day; ++later) {
            working_days_left += weekday_index(later) < 5 ? 1 : 0;
        }
        const double work_supply =
            static_cast<double>(planner.subjects_left(When::work)) /
            (kWorkBlocksPerDay * double(std::max<std::size_t>(1, working_days_left)));
        for (const Block& block : weekend ? kWeekend : kWorkingDay) {
            const double chance =
                block.when == When::work ? std::min(block.chance, work_supply) : block.chance;
            if (!random.chance(chance)) {
                continue;
            }
            const Millis local_start =
                day * kMillisPerDay +
                static_cast<Millis>(random.uniform(block.from, block.from + 0.6) *
                                    double(kMillisPerHour));
            const Millis start = std::max(local_start - offset, cursor + kMillisPerMinute);
            const Millis end = day * kMillisPerDay - offset +
                               static_cast<Millis>(block.to * double(kMillisPerHour));
            if (start < oldest || start >= std::min(end, newest)) {
                continue;
            }
            const auto topic = planner.choose(block.when);
            if (!topic) {
                continue;
            }
            Draft draft = planner.draft(*topic, start + offset);
            place(random, draft, start);
            std::erase_if(draft.snapshots,
                          [&](const Snapshot& s) { return s.captured_at > std::min(end, newest); });
            if (draft.snapshots.size() < 2) {
                continue;
            }
            cursor = draft.snapshots.back().captured_at;
            drafts.push_back(std::move(draft));
        }
    }
    // Whatever the hour, the user was just at the computer: a short episode ends at `newest`.
    if (cursor < newest - 40 * kMillisPerMinute) {
        if (const auto topic = planner.choose(When::leisure)) {
            Draft draft = planner.draft(*topic, newest + offset);
            if (draft.snapshots.size() >= 2) {
                place(random, draft, 0);
                const Millis shift = newest - draft.snapshots.back().captured_at;
                for (auto& s : draft.snapshots) {
                    s.captured_at += shift;
                }
                drafts.push_back(std::move(draft));
            }
        }
    }
    return finish(std::move(drafts), options.screenshots);
}

Dataset make_bulk_dataset(Millis now, std::size_t count, std::uint64_t seed) {
    Random random(seed);
    Planner planner(random, true);
    std::vector<Draft> drafts;
    std::size_t total = 0;
    // About twenty minutes a moment, pauses included, ends before now.
    Millis at = now - static_cast<Millis>(count) * 20 * kMillisPerMinute;
    while (total < count) {
        const auto topic = planner.choose(random.chance(0.5) ? When::work : When::leisure);
        if (!topic) {
            continue;
        }
        Draft draft = planner.draft(*topic, at);
        draft.snapshots.resize(std::min(draft.snapshots.size(), count - total));
        place(random, draft, at);
        total += draft.snapshots.size();
        if (!draft.snapshots.empty()) {
            at = draft.snapshots.back().captured_at + random.between(10, 120) * kMillisPerMinute;
            drafts.push_back(std::move(draft));
        }
    }
    // The newest moment an hour before now.
    const Millis shift = now - kMillisPerHour - drafts.back().snapshots.back().captured_at;
    for (auto& draft : drafts) {
        for (auto& s : draft.snapshots) {
            s.captured_at += shift;
        }
    }
    return finish(std::move(drafts), false);
}

}  // namespace memoryd
