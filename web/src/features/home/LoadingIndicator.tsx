import { Spinner } from "../../components/ui/Spinner";

/** What every section shows while its content is on the way. */
export function LoadingIndicator() {
  return (
    <div className="flex justify-center py-12">
      <Spinner size="large" />
    </div>
  );
}
