/*
 * Builds a synthetic history of episodes and snapshots from a JSON catalogue and one seeded
 * generator. make_demo_dataset walks backwards from just before `now`, choosing a topic, a size,
 * capture times and moments for one episode at a time, until the span or the snapshot limit runs
 * out. Slots then fills the placeholders in that episode's texts. Recent topics, unserved goals
 * and the use counts of moments carry over from one episode to the next. Ids are given out last,
 * once the drafts are turned oldest first, because the number of episodes is not known while
 * drawing.
 */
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

constexpr std::size_t kMinEpisodeSize = 2;
constexpr std::size_t kMaxEpisodeSize = 8;
// A topic comes back only after this many others, so neighbouring episodes differ.
constexpr std::size_t kTopicCooldown = 5;
// Among the newest episodes each priority gets one, so every priority has recent moments.
constexpr std::size_t kPriorityLead = 8;

// Read from a catalogue triple of goal id, low and high; each snapshot of the topic draws its own
// score from that range.
struct GoalTie {
    std::string goal_id;
    double low = 0;
    double high = 0;
};

struct Moment {
    std::string app, window, url, title, summary;
    std::vector<std::string> bullets, tags, entities;
};

// The first entry of `goals` counts for more than the rest: choose_topic treats a topic as serving
// that goal alone. Tags and entities here are shared by all its moments.
struct Topic {
    std::string id, episode, summary;
    std::vector<GoalTie> goals;
    std::vector<std::string> tags, entities;
    std::vector<Moment> moments;
};

struct Catalogue {
    std::vector<Topic> topics;
    std::vector<std::string> people;
};

// Anything but an array, such as the null passed for an absent key, gives an empty list; an array
// with a non-string element makes get throw.
std::vector<std::string> strings(const nlohmann::json& value) {
    return value.is_array() ? value.get<std::vector<std::string>>() : std::vector<std::string>{};
}

// Parsed on the first call and kept for the life of the program, so references into it stay valid.
// A missing required key throws out of that call, and the next call parses again.
const Catalogue& catalogue() {
    static const Catalogue parsed = [] {
        const auto json = nlohmann::json::parse(demo_catalogue_json());
        Catalogue c;
        for (const auto& t : json.at("topics")) {
            // The values follow the field order of Topic; the two empty braces hold the places of
            // goals and moments, which the loops below fill.
            Topic topic{t.at("id"),
                        t.at("episode"),
                        t.at("summary"),
                        {},
                        strings(t.value("tags", nlohmann::json())),
                        strings(t.value("entities", nlohmann::json())),
                        {}};
            for (const auto& g : t.at("goals")) {
                topic.goals.push_back({g.at(0), g.at(1), g.at(2)});
            }
            for (const auto& m : t.at("moments")) {
                topic.moments.push_back({m.at("app"), m.at("window"), m.value("url", ""),
                                         m.at("title"), m.at("summary"), strings(m.at("bullets")),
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

std::string weekday_of(Millis at) {
    constexpr std::array<const char*, 7> kDays = {"Thursday", "Friday",  "Saturday", "Sunday",
                                                  "Monday",   "Tuesday", "Wednesday"};
    // Day 0 of the Unix epoch was a Thursday, hence the table's order. Plain division rounds
    // towards zero, so times before the epoch are shifted to round down: -1 ms gives day -1, and
    // ((-1 % 7) + 7) % 7 = 6, Wednesday.
    const Millis days = at >= 0 ? at / kMillisPerDay : (at - kMillisPerDay + 1) / kMillisPerDay;
    return kDays[static_cast<std::size_t>(((days % 7) + 7) % 7)];
}

// The values an episode's {slot} placeholders take: drawn once per episode, so all of its
// moments speak of the same run, pull request or chapter.
class Slots {
  public:
    Slots(Random& random, Millis at) : random_(random), at_(at) {}

    // Copies the text and replaces each closed {name}; from an opening brace without a closing
    // one, the rest is copied as it stands. Substituted values are not scanned again.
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
            // A value is drawn at its first use, so the order of the fill calls decides which
            // random numbers a slot receives.
            found = values_.emplace(name, draw(name)).first;
        }
        return found->second;
    }

    std::string draw(const std::string& name) {
        char buffer[32];
        const auto number = [&](std::int64_t low, std::int64_t high) {
            return std::to_string(random_.between(low, high));
        };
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
        if (name == "day") {
            return weekday_of(at_);
        }
        if (name == "week")
            return number(1, 12);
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
        if (name == "chapter")
            return number(1, 12);
        if (name == "lesson")
            return number(1, 40);
        if (name == "percent")
            return number(72, 98);
        if (name == "amount")
            return number(40, 420);
        if (name == "count")
            return number(2, 9);
        // An unknown name goes back in its braces, so a placeholder without a rule here stays
        // visible in the text.
        return "{" + name + "}";
    }

    Random& random_;
    Millis at_;
    std::map<std::string, std::string> values_;
};

std::vector<std::string> merged(const std::vector<std::string>& first,
                                const std::vector<std::string>& second, Slots& slots) {
    std::vector<std::string> out;
    for (const auto* list : {&first, &second}) {
        for (const auto& item : *list) {
            std::string filled = slots.fill(item);
            // Compared after filling, since two different templates can come out as the same text.
            // The first list's items lead and the first occurrence wins.
            if (std::find(out.begin(), out.end(), filled) == out.end()) {
                out.push_back(std::move(filled));
            }
        }
    }
    return out;
}

// The topic of the next (older) episode: not one of the last few, and among the newest
// episodes, a topic of a priority that has none yet.
std::size_t choose_topic(Random& random, const std::vector<std::size_t>& recent,
                         std::size_t episode_index, std::vector<std::string>& unserved_goals) {
    const auto& topics = catalogue().topics;
    const auto cooling = [&](std::size_t t) {
        const std::size_t look = std::min(recent.size(), kTopicCooldown);
        return std::find(recent.end() - static_cast<std::ptrdiff_t>(look), recent.end(), t) !=
               recent.end();
    };
    // Only episodes 1, 3, 5 and 7 are forced to serve a goal, one turn for each of the four; those
    // between are drawn freely, so the newest stretch stays mixed.
    const bool serve_goal =
        !unserved_goals.empty() && episode_index % 2 == 1 && episode_index < kPriorityLead;
    // Reads the front of unserved_goals, so it may run only when serve_goal holds; the condition
    // in the loop below checks that first.
    const auto serves = [&](std::size_t t) {
        return !topics[t].goals.empty() &&
               topics[t].goals.front().goal_id == unserved_goals.front();
    };
    std::vector<std::size_t> options;
    // A priority whose topics are all cooling down still gets one, rather than none at all.
    for (const bool strict : {true, false}) {
        for (std::size_t t = 0; t < topics.size(); ++t) {
            if ((!strict || !cooling(t)) && (!serve_goal || serves(t))) {
                options.push_back(t);
            }
        }
        if (!options.empty()) {
            break;
        }
    }
    // The second pass lifts the cooldown but not the goal, so `options` has an entry only if the
    // catalogue has a topic whose first goal is the one being served.
    const std::size_t chosen = random.pick(std::span<const std::size_t>(options));
    if (!topics[chosen].goals.empty()) {
        // A freely drawn topic also counts as serving its first goal, which can leave later odd
        // episodes with nothing to force.
        std::erase(unserved_goals, topics[chosen].goals.front().goal_id);
    }
    return chosen;
}

// `count` moment indices of a topic, in their catalogue order: the least used first (ties
// drawn at random), so that episodes of one topic show different moments of it in turn.
std::vector<std::size_t> choose_moments(Random& random, std::vector<std::size_t>& uses,
                                        std::size_t count) {
    std::vector<std::pair<std::uint64_t, std::size_t>> order;
    for (std::size_t i = 0; i < uses.size(); ++i) {
        // The use count fills the high 32 bits and a random number the low 32, so one sort orders
        // by use and shuffles equals. With uses {1, 0, 0} and a count of 2, moments 1 and 2 are
        // taken, whatever was drawn.
        order.push_back({(std::uint64_t(uses[i]) << 32) | (random.next() >> 32), i});
    }
    std::sort(order.begin(), order.end());
    std::vector<std::size_t> picked;
    // Needs `count` to be no more than the number of moments; the caller caps the episode size
    // accordingly.
    for (std::size_t i = 0; i < count; ++i) {
        picked.push_back(order[i].second);
        ++uses[order[i].second];
    }
    std::sort(picked.begin(), picked.end());
    return picked;
}

// Pads with zeros: ("ep_", 7, 5) gives "ep_00007". A number wider than `width` is written in full.
// The prefix goes in with its length because a string_view need not end in a null.
std::string numbered(std::string_view prefix, std::size_t number, int width) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*s%0*zu", int(prefix.size()), prefix.data(), width,
                  number);
    return buffer;
}

// Rounds half up for values of zero or more: 0.876 becomes 87.6 + 0.5, cut to 88, then 0.88.
double two_places(double value) {
    return static_cast<double>(static_cast<int>(value * 100 + 0.5)) / 100;
}

}  // namespace

// The ids must match those in the catalogue's goal ties, as choose_topic compares them as strings.
// The order is also the order in which goals are served.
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
    const auto& topics = catalogue().topics;
    // Every draw comes from this one generator, so adding, removing or moving a draw changes all
    // that follows for the same seed.
    Random random(options.seed);
    Dataset data;
    data.goals = demo_goals();

    struct Draft {
        Episode episode;
        std::vector<Snapshot> snapshots;
    };
    std::vector<Draft> drafts;  // newest first while drawing
    std::vector<std::size_t> recent;
    // One use count per moment of each topic, kept across episodes so that a returning topic shows
    // its unused moments first.
    std::vector<std::vector<std::size_t>> moment_uses;
    for (const auto& topic : topics) {
        moment_uses.emplace_back(topic.moments.size(), 0);
    }
    std::vector<std::string> unserved;
    for (const auto& goal : data.goals) {
        unserved.push_back(goal.id);
    }
    const Millis oldest = options.now - options.span;
    Millis cursor = options.now - random.between(4, 25) * kMillisPerMinute;
    std::size_t total = 0;
    while (cursor > oldest && (options.max_snapshots == 0 || total < options.max_snapshots)) {
        const std::size_t t = choose_topic(random, recent, drafts.size(), unserved);
        recent.push_back(t);
        const Topic& topic = topics[t];
        std::size_t size = static_cast<std::size_t>(random.between(
            kMinEpisodeSize, std::int64_t(std::min(kMaxEpisodeSize, topic.moments.size()))));
        if (options.max_snapshots != 0) {
            // An episode is never cut below the minimum size, so the result can end one short:
            // with a limit of 10 and 9 drawn, the loop stops.
            if (options.max_snapshots - total < kMinEpisodeSize) {
                break;
            }
            size = std::min(size, options.max_snapshots - total);
        }
        // Capture times, newest first, a few minutes apart.
        std::vector<Millis> times{cursor};
        for (std::size_t i = 1; i < size; ++i) {
            // Steps of 90 to 540 seconds, so even eight moments span at most 63 minutes.
            times.push_back(times.back() - random.between(90, 9 * 60) * 1000);
        }
        // An episode that would reach past the span is dropped whole, not shortened.
        if (times.back() <= oldest) {
            break;
        }
        // Oldest first from here on, to line up with the ascending indices from choose_moments:
        // times[i] belongs to picked[i].
        std::reverse(times.begin(), times.end());

        Slots slots(random, times.front());
        Draft draft;
        // Braced initialisers run left to right, which keeps the slot draws in a fixed order. The
        // id is assigned after the loop and the app once the snapshots exist.
        draft.episode = {"", slots.fill(topic.episode), slots.fill(topic.summary), ""};
        const auto picked = choose_moments(random, moment_uses[t], size);
        for (std::size_t i = 0; i < size; ++i) {
            const Moment& m = topic.moments[picked[i]];
            Snapshot s;
            s.captured_at = times[i];
            s.app = m.app;
            s.window_title = slots.fill(m.window);
            s.url = slots.fill(m.url);
            s.title = slots.fill(m.title);
            s.summary = slots.fill(m.summary);
            for (const auto& bullet : m.bullets) {
                s.bullets.push_back(slots.fill(bullet));
            }
            s.tags = merged(topic.tags, m.tags, slots);
            s.entities = merged(m.entities, topic.entities, slots);
            for (const auto& tie : topic.goals) {
                s.goals.push_back({tie.goal_id, two_places(random.uniform(tie.low, tie.high))});
            }
            draft.snapshots.push_back(std::move(s));
        }
        draft.episode.app = draft.snapshots.front().app;
        total += size;
        // The pause is measured back from this episode's oldest moment to the next one's newest,
        // so episodes do not overlap while the gaps are not negative.
        cursor = times.front() -
                 static_cast<Millis>(random.uniform(options.min_gap_hours, options.max_gap_hours) *
                                     static_cast<double>(kMillisPerHour));
        drafts.push_back(std::move(draft));
    }

    // Identifiers count up with time, oldest first.
    std::reverse(drafts.begin(), drafts.end());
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
            // Set even when no pictures are drawn. The part after the last slash is the name the
            // image is stored under below.
            s.image_path = "screenshots/" + day + "/" + s.id + ".svg";
            if (options.screenshots) {
                // Has to come before the snapshot is moved into the dataset, which leaves `s`
                // without its contents.
                data.images.push_back({s.id + ".svg", "image/svg+xml", draw_screenshot_svg(s)});
            }
            data.snapshots.push_back(std::move(s));
        }
        data.episodes.push_back(std::move(draft.episode));
    }
    return data;
}

}  // namespace memoryd
