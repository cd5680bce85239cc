import type { PriorityFilter } from "../../views/breadcrumbs/breadcrumb-item";

/** One of the four fixed topics the service ties snapshots to. */
export interface Priority {
  id: string;
  title: string;
  description: string;
  /** A CSS hex colour: the topic's own, the same in both themes. */
  color: string;
}

export const PRIORITIES: readonly Priority[] = [
  {
    id: "goal_health_fitness",
    title: "Health & Fitness",
    color: "#10b981",
    description:
      "Track workouts, meal plans, and progress towards fitness targets. Focus on building sustainable habits for long-term wellness.",
  },
  {
    id: "goal_career_growth",
    title: "Career Development",
    color: "#3b82f6",
    description:
      "Professional growth objectives including skill development, networking, and career milestones. Stay focused on advancing your career trajectory.",
  },
  {
    id: "goal_creative_projects",
    title: "Creative Projects",
    color: "#8b5cf6",
    description:
      "Personal creative endeavors, side projects, and artistic pursuits. Nurture your creative side and bring ideas to life.",
  },
  {
    id: "goal_learning",
    title: "Learning & Education",
    color: "#f59e0b",
    description:
      "Continuous learning goals, courses, books, and new skills to acquire. Expand your knowledge and stay curious.",
  },
];

/** The short form on the chip: the first " & " becomes " / ". */
export function chipLabel(title: string): string {
  return title.replace(" & ", " / ");
}

export function priorityById(id: string): Priority | undefined {
  return PRIORITIES.find((priority) => priority.id === id);
}

/** The search bar's chip for a priority: its id and full title. */
export function priorityFilter(priority: Priority): PriorityFilter {
  return { id: priority.id, title: priority.title };
}

/** What the timeline names as the search of a priority, by the id itself when it is unknown. */
export function prioritySearchQuery(id: string): string {
  return `Priority: ${priorityById(id)?.title ?? id}`;
}
