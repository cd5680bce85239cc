import type { ReactNode } from "react";

const base =
  "flex h-9 w-10 shrink-0 cursor-pointer items-center justify-center rounded-md transition-colors duration-150 ease-[cubic-bezier(0.4,0,0.2,1)] disabled:cursor-not-allowed disabled:opacity-30";

const looks = {
  // The main action of the card.
  accent: "border-0 bg-primary/90 text-white enabled:hover:bg-primary",
  // Beside the accent button, when the card has two actions.
  neutral:
    "border border-black/10 bg-black/5 text-slate-900 enabled:hover:bg-black/10 dark:border-white/10 dark:bg-white/5 dark:text-white dark:enabled:hover:bg-white/10",
} as const;

export interface CardButtonProps {
  label: string;
  look: keyof typeof looks;
  type: "button" | "submit";
  disabled: boolean;
  onClick?: () => void;
  children: ReactNode;
}

export function CardButton({ label, look, type, disabled, onClick, children }: CardButtonProps) {
  return (
    <button
      type={type}
      title={label}
      aria-label={label}
      disabled={disabled}
      onClick={onClick}
      className={`${base} ${looks[look]}`}
    >
      {children}
    </button>
  );
}
